/*
 * Grants a configured list of resources for a drag gesture, with one flag carrying the verdict
 * from press to release. The start of the drag sets it, later moves can only clear it, and the end
 * spends it.
 */
#include "Scripts/UI/Menu/CheatPart.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/Cores/Game/GameCoreShortcuts.h"
#include "Scripts/Cores/Save/GameSave.h"
#include "Scripts/Framework/UI/UIRoot.h"

namespace lk {

void CheatPart::OnBeginDrag(const PointerEvent& event) {
  _isSuccessDrag = _startRect->ContainsScreenPoint(event.pressPosition);
}

void CheatPart::OnDrag(const PointerEvent& event) {
  // Once the pointer has left this rectangle the flag stays false, so coming back does not rescue
  // the drag.
  _isSuccessDrag = _isSuccessDrag && UIRect::Of(Owner()).ContainsScreenPoint(event.position);
}

void CheatPart::OnEndDrag(const PointerEvent& event) {
  if (!std::exchange(_isSuccessDrag, false) || !_endRect->ContainsScreenPoint(event.position)) return;
  Log::Information("Cheat complete!");
  ResourcesContainer& held = GameCoreShortcuts::GameCore(Origin())->GetGameSave()->Resources();
  for (const ResourceValue& amount : _resources) held.ChangeResourceCount(amount);
}

void CheatPart::Describe(Fields& fields) {
  fields("_resources", _resources);
  fields("_startRect", _startRect);
  fields("_endRect", _endRect);
}

}  // namespace lk
