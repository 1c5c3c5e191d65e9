#pragma once

#include <string>

#include "Engine/Core/Event.h"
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
  /// Control characters and all beyond the character limit are dropped. The limit counts what the player sees as
  /// characters, so a flag or a letter with its marks is one.
  void SetText(std::string_view text);

  bool IsFocused() const { return _isFocused; }
  /// Selects the field and gives it the focus.
  void Focus();
  void SetFocusOnSelect(bool focusOnSelect) { _focusOnSelect = focusOnSelect; }

  /// In code points from the start; always between two clusters.
  std::size_t Caret() const { return _caret; }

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
  void Show();
  void ShowCaret();

  std::string _text;
  int _characterLimit = 64;
  bool _focusOnSelect = true;
  Ref<Label> _label;
  Ref<SceneObject> _placeholder;
  Ref<UIRect> _caretMark;

  std::size_t _caret = 0;
  float _blinkTime = 0;
  bool _isFocused = false;
};

}  // namespace lk
