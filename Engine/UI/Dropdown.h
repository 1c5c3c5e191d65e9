#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace lk {

class Dropdown;
class Label;

/// One line of an open drop-down.
class DropdownRow final : public UIComponent, public IHoverHandler, public IPressHandler {
 public:
  void Show(Dropdown& dropdown, int index);
  void SetHighlighted(bool isHighlighted);

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  Ref<Label> _label;
  Ref<SceneObject> _highlight;
  Ref<Dropdown> _dropdown;
  int _index = 0;
};

/// Shows one of several texts in its `Caption` and unfolds its `List`, which gets a copy of the inactive `Row` for each
/// option. It keeps the selection while it is open, and folds when it loses it.
class Dropdown final : public Selectable {
 public:
  Event<int> OnValueChanged;

  const std::vector<std::string>& Options() const { return _options; }
  void SetOptions(std::vector<std::string> options);
  void AddOption(std::string option);
  void ClearOptions() { SetOptions({}); }

  /// The index of the option shown; a value outside the options is clamped.
  int Value() const { return _value; }
  void SetValue(int value);
  void SetValueWithoutNotify(int value);

  bool IsOpen() const { return !_rows.empty(); }

  void OnSubmit() override;
  bool OnKey(Key key) override;
  void OnDeselect() override;
  void Describe(Fields& fields) override;

 private:
  friend class DropdownRow;

  void OnEnabled() override;
  void Open();
  void Close();
  void Highlight(int index);
  void Choose(int index);

  std::vector<std::string> _options;
  int _value = 0;
  Ref<Label> _caption;
  Ref<SceneObject> _list;
  Ref<DropdownRow> _row;

  std::vector<Ref<DropdownRow>> _rows;
  int _highlighted = 0;
};

}  // namespace lk
