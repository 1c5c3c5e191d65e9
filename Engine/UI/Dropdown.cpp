/*
 * Runs a drop-down whose open state is simply whether it has rows. `Open` copies the row template
 * once per option, and `Close` destroys the copies. Pointer and keys both end in `Highlight` and
 * `Choose`, and each change of value passes through `SetValueWithoutNotify`, which clamps it and
 * updates the caption.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Scene/Instantiate.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Label.h"

namespace lk {

void DropdownRow::Show(Dropdown& dropdown, int index) {
  _dropdown = dropdown;
  _index = index;
  _label->SetText(dropdown.Options()[static_cast<size_t>(index)]);
  // Rows are made anew at each opening, so the colour never has to be set back.
  if (index == dropdown.Value()) _label->SetColor(Palette::kLantern);
  Owner().SetActive(true);
}

void DropdownRow::SetHighlighted(bool isHighlighted) { _highlight->SetActive(isHighlighted); }

void DropdownRow::OnPointerEnter(const PointerEvent& /*event*/) { _dropdown->Highlight(_index); }

void DropdownRow::OnPointerClick(const PointerEvent& event) {
  if (event.button == PointerButton::Left) _dropdown->Choose(_index);
}

void DropdownRow::Describe(Fields& fields) {
  fields("Label", _label);
  fields("Highlight", _highlight);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  // Open rows carry indices into the old options, so they go first.
  Close();
  _options = std::move(options);
  // Clamps the value to the new list without raising the event: index 4 becomes 2 when three
  // options are left.
  SetValueWithoutNotify(_value);
}

void Dropdown::AddOption(std::string option) {
  _options.push_back(std::move(option));
  SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int value) {
  const int former = _value;
  SetValueWithoutNotify(value);
  if (_value != former) OnValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
  // The order matters for an empty list: the upper limit is then -1, and the outer `max` brings
  // the value back to 0.
  _value = std::max(std::min(value, static_cast<int>(_options.size()) - 1), 0);
  if (_caption) _caption->SetText(_options.empty() ? "" : _options[static_cast<size_t>(_value)]);
}

void Dropdown::OnSubmit() { IsOpen() ? Close() : Open(); }

bool Dropdown::OnKey(Key key) {
  if (!IsOpen()) return false;
  switch (key) {
    case Key::Up:
      Highlight(_highlighted - 1);
      return true;
    case Key::Down:
      Highlight(_highlighted + 1);
      return true;
    case Key::Enter:
      Choose(_highlighted);
      return true;
    case Key::Escape:
      Close();
      return true;
    default:
      return false;
  }
}

void Dropdown::OnDeselect() {
  Selectable::OnDeselect();
  Close();
}

void Dropdown::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("Options", _options);
  fields("Value", _value);
  fields("Caption", _caption);
  fields("List", _list);
  fields("Row", _row);
}

void Dropdown::OnEnabled() {
  Selectable::OnEnabled();
  // Values filled in through `Describe` bypass the setter, so they are clamped and shown here.
  SetValueWithoutNotify(_value);
}

void Dropdown::Open() {
  // Without rows the list would be shown while `IsOpen` is false, and `Close` could not hide it.
  if (_options.empty()) return;
  for (int i = 0; i < std::ssize(_options); ++i) {
    _rows.push_back(Instantiate(*_row, _row->Owner().Parent()));
    _rows.back()->Show(*this, i);
  }
  _list->SetActive(true);
  Highlight(_value);
}

void Dropdown::Close() {
  if (!IsOpen()) return;
  // `_rows` is emptied before anything is destroyed, so a nested `Close` returns at once.
  for (const Ref<DropdownRow>& row : std::exchange(_rows, {})) {
    if (row) row->Owner().Destroy();
  }
  _list->SetActive(false);
}

void Dropdown::Highlight(int index) {
  // Stops at both ends instead of wrapping round. There must be at least one row.
  _highlighted = std::clamp(index, 0, static_cast<int>(_rows.size()) - 1);
  for (int i = 0; const Ref<DropdownRow>& row : _rows) row->SetHighlighted(i++ == _highlighted);
}

void Dropdown::Choose(int index) {
  // Folds first, so listeners of `OnValueChanged` find the list closed.
  Close();
  SetValue(index);
}

}  // namespace lk
