/*
 * Moves the selection round a group of controls by key. PushGroup links them into a ring and
 * narrows what the raycaster blocks; Tick only brings the selection into the group, and the links
 * carry it on. ClearGroup restores the mask that Enable saved, so Enable has to come first.
 */
#include "Scripts/UI/Widgets/NavigationModule.h"

#include <algorithm>

#include "Engine/UI/Selectable.h"
#include "Scripts/Cores/Input/InputCoreShortcuts.h"
#include "Scripts/Cores/Updatable/UpdateCore.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

void NavigationModule::Enable() {
  if (_raycaster) _defaultMask = _raycaster->BlockingMask();
  UpdateCore::Add(this);
}

void NavigationModule::Disable() { UpdateCore::Remove(this); }

void NavigationModule::PushGroup(std::vector<Ref<Selectable>> selectables) {
  ClearGroup();
  if (_raycaster) _raycaster->SetBlockingMask(_activeSelectionMask);
  _selectables = std::move(selectables);
  const size_t count = _selectables.size();
  for (size_t i = 0; i < count; ++i) {
    // Of three controls, the first gets (0 + 3 - 1) % 3 = 2 before it and 1 after it. Adding count
    // first keeps the unsigned index from going below zero. A lone control links to itself.
    const Ref<Selectable> previous = _selectables[(i + count - 1) % count];
    const Ref<Selectable> next = _selectables[(i + 1) % count];
    _selectables[i]->SetNavigation({Navigation::Mode::Explicit, previous, next, previous, next});
  }
}

void NavigationModule::ClearGroup() {
  Selectable::SetCurrent(nullptr);
  if (_raycaster) _raycaster->SetBlockingMask(_defaultMask);
  _selectables.clear();
}

void NavigationModule::Tick(float /*delta*/) {
  // Once a control of the group is current its own links take over, so this must not react to the
  // same keys.
  if (_selectables.empty() || std::ranges::count(_selectables, Selectable::Current()) > 0) return;
  if (InputCoreShortcuts::IsPressedThisFrame(_up, Origin())) {
    Selectable::SetCurrent(_selectables.back());
  } else if (InputCoreShortcuts::IsPressedThisFrame(_down, Origin())) {
    Selectable::SetCurrent(_selectables.front());
  }
}

void NavigationModule::Describe(Fields& fields) {
  fields("_raycaster", _raycaster);
  fields("_activeSelectionMask", _activeSelectionMask);
  fields("_up", _up);
  fields("_down", _down);
}

}  // namespace lk
