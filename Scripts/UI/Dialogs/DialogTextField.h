#pragma once

#include <memory>

#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/UI/Dialogs/ATextShower.h"

namespace lk {

class GameCore;
class Image;
class UIRoot;

/// The box that shows one line at a time, in pages, as the player's text settings ask. It works between SubscribeLogic
/// and UnsubscribeLogic. Its label must be `Paged`.
class DialogTextField final : public AMonoPart<UIRoot>, public IUpdatable {
 public:
  /// Fills each word in square brackets from the save or, without one, from the defaults, as plain text within the
  /// rich text. Unknown ones stay.
  static std::string ReplaceSpecial(std::string_view text, const GameCore& core);

  void SubscribeLogic();
  void UnsubscribeLogic();

  /// An empty key hides the box.
  void ShowText(std::string textKey);
  void Clear();
  /// Finishes the page's reveal, or turns the page.
  void OnClick();
  bool IsEnd() const { return !HasText() || _textShower->IsDone(); }
  bool IsLastPage() const { return !HasText() || _textShower->IsLastPage(); }

  const std::string& CurrentKey() const { return _currentKey; }
  /// The whole line, translated and filled in.
  const std::string& FullText() const { return _fullText; }
  Color TextColor() const;
  /// For the lines that follow.
  void SetTextColor(Color color);

  std::string GetText(std::string_view key) const;
  std::string GetLocalizeValue(std::string_view key) const;

  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  bool HasText() const { return !_fullText.empty(); }
  void RecalculateParams();
  void OnLanguageChanged();
  void RememberTurn();
  /// Lays the whole line out and reveals the page that holds the character, or the last one.
  void ShowPageWith(int character);

  Ref<Label> _textField;
  Ref<Image> _background;
  Ref<SceneObject> _nextPageMark;

  std::string _currentKey;
  std::string _fullText;
  PagesCash _textCash;
  /// Where the page that the player turned to begins. However often the line is paged anew, say as the font size
  /// slides by, the page that holds it is shown. One read to its end stays on its last page, where its answers wait.
  int _turnedTo = 0;
  std::unique_ptr<ATextShower> _textShower;
};

}  // namespace lk
