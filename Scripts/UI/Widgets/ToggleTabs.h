#pragma once

#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/UI/Toggle.h"

namespace lk {

/// Makes a row of toggles into tabs: exactly one is on, and a click on that one leaves it on.
class ToggleTabs final : public virtual Object {
 public:
  /// `onSelect` receives the index of each tab that is chosen, also when it is the current one again.
  void Bind(std::vector<Ref<Toggle>> toggles, Callback<void(int)> onSelect) {
    _toggles = std::move(toggles);
    _onSelect = std::move(onSelect);
    for (int index = 0; const Ref<Toggle>& toggle : _toggles) {
      toggle->OnValueChanged.Add(this, [this, own = index++](bool) { Select(own); });
    }
  }

  void Select(int selected) {
    for (int index = 0; const Ref<Toggle>& toggle : _toggles) toggle->SetOnWithoutNotify(index++ == selected);
    _onSelect(selected);
  }

 private:
  std::vector<Ref<Toggle>> _toggles;
  Callback<void(int)> _onSelect;
};

}  // namespace lk
