/*
 * Holds the settings a group passes down, and refreshes the controls below when `Interactable`
 * flips.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Serialization/Fields.h"
#include "Engine/UI/Selectable.h"

namespace lk {

void CanvasGroup::SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

void CanvasGroup::SetInteractable(bool isInteractable) {
  // The new value is stored before the loop, so controls refresh against it; an unchanged value
  // ends here.
  if (std::exchange(_isInteractable, isInteractable) == isInteractable) return;
  for (const Ref<Selectable>& control : Owner().GetComponentsInChildren<Selectable>()) {
    if (control) control->RefreshState();
  }
}

void CanvasGroup::Describe(Fields& fields) {
  fields("Alpha", _alpha);
  fields("Interactable", _isInteractable);
  fields("BlocksRaycasts", _blocksRaycasts);
}

}  // namespace lk
