#pragma once

#include "Scripts/Cores/Updatable/IUpdatable.h"
#include "Scripts/Dialogs/MenuContext.h"
#include "Scripts/Dialogs/PhraseAnswer.h"
#include "Scripts/Framework/PartSystem/AMonoPart.h"

namespace lk {

class InputItem;
class UIRect;
class UIRoot;

/// The list of a phrase's answers or a menu's entries. It knows nothing of the dialog: each entry brings its own
/// effect. Its keys work only while the list is in sight and its panel is on top.
class AnswerContainer final : public AMonoPart<UIRoot>, public IUpdatable {
 public:
  void ShowAnswers(const std::vector<PhraseAnswer>& answers, int charactersCount,
                   const Callback<void(const PhraseAnswer&)>& onSelect);
  /// The way out comes last, and calls `onChangeLayer` with the previous menu or with none.
  void ShowAnswers(GameCore& core, const DialogLayer& layer, const DialogCash& cash, int charactersCount,
                   Callback<void(Asset<DialogSettings>)> onShowDialog,
                   Callback<void(Asset<DialogLayer>)> onChangeLayer);
  void ClearAnswers();
  bool IsAwaitAnswer() const { return !_items.empty(); }

  TickOrder GetTickOrder() const override { return TickOrder::UI; }
  void Tick(float delta) override;
  void Describe(Fields& fields) override;

 private:
  void Enable() override;
  void Disable() override;

  void Reposition(int charactersCount);
  void Add(const AnswerItems& items);
  void PrepareFastSelect();
  bool TakesKeys() const;

  Template<AnswerItem> _answerItem;
  Ref<UIRect> _answerParent;
  Asset<InputItem> _exitAction;
  float _singleCharacterOffset = -500;
  std::string _defaultQuitAnswer;
  std::string _defaultBackAnswer;
  std::vector<Asset<InputItem>> _fastSelect;

  AnswerItems _items;
  Ref<AnswerItem> _exitItem;
};

}  // namespace lk
