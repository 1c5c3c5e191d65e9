#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Text/TextBoundaries.h"
#include "Engine/UI/Selectable.h"

namespace lk {

class Label;

/// One line of editable text. While it has the focus it takes typed and pasted text and the
/// editing keys; Enter submits and ends the editing.
class InputField final : public Selectable {
 public:
  Event<const std::string&> OnValueChanged;
  Event<const std::string&> OnSelected;
  Event<const std::string&> OnSubmitted;

  const std::string& Text() const { return _text; }
  /// Control characters and all beyond the limits are dropped. The character limit counts what the player sees as
  /// characters, so a flag or a letter with its marks is one; the code point limit holds however they join.
  void SetText(std::string_view text);

  /// What a field keeps of a text, whatever its limits: no control characters, no line ends and no marks that turn
  /// the reading direction of what follows, letters typed as their parts composed, and no character of more than
  /// `kLongestCharacter` code points. A character is never cut at the end of a line, so a longer one, such as a letter
  /// under hundreds of marks or emoji joined without end, would run past any box it is shown in.
  static std::string Typeable(std::string_view text);
  /// The text without what shows nothing at either end: spaces of any width and marks that take no room. It is empty
  /// when nothing in the text can be seen.
  static std::string Trimmed(std::string_view text);
  /// The longest emoji sequences, a kiss or a family in skin tones, take 10 or 11.
  static constexpr std::size_t kLongestCharacter = TextBoundaries::kLongestCluster;

  bool IsFocused() const { return _isFocused; }
  /// Selects the field and gives it the focus.
  void Focus();
  void SetFocusOnSelect(bool focusOnSelect) { _focusOnSelect = focusOnSelect; }

  /// In code points from the start; always between two clusters.
  std::size_t Caret() const { return _caret; }
  std::size_t Length() const { return _clusters.back(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& /*event*/) override {}
  void OnSelect() override;
  void OnDeselect() override;
  void OnSubmit() override;
  bool OnKey(Key key) override;
  void OnText(std::string_view text) override;
  void Describe(Fields& fields) override;

 protected:
  void OnEnabled() override;
  void OnFrame(float delta) override;

 private:
  void SetFocused(bool isFocused);
  void Replace(std::size_t first, std::size_t count, std::string_view text);
  void MoveCaret(std::size_t caret);
  /// The start of the cluster before the position, or 0; the start of the next one, or the end.
  std::size_t ClusterBefore(std::size_t position) const;
  std::size_t ClusterAfter(std::size_t position) const;
  void Show();
  void ShowCaret();

  std::string _text;
  /// Where the text's clusters start, its length last; found once for each change.
  std::vector<std::size_t> _clusters{0};
  int _characterLimit = 64;
  int _codePointLimit = 256;
  bool _focusOnSelect = true;
  Ref<Label> _label;
  Ref<SceneObject> _placeholder;
  Ref<UIRect> _caretMark;

  std::size_t _caret = 0;
  float _blinkTime = 0;
  bool _isFocused = false;
};

}  // namespace lk
