/*
 * Corrects the object's position late in each frame, in a fixed order: back home, measure what is
 * drawn, then shift.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/KeepInSight.h"

#include "Engine/Scene/SceneObject.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/ScreenFit.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"

namespace lk {

void KeepInSight::OnCreated() { _home = Owner().LocalPosition(); }

void KeepInSight::OnLateFrame(float /*delta*/) {
  // Measuring from home keeps earlier shifts from adding up. Home is a local position, so it
  // follows the parent.
  Owner().SetLocalPosition(_home);
  // Looked up on first need, then kept.
  if (!_view) _view = Owner().GetComponentInParent<CreatureView>();
  const Rect box = ScreenFit::DrawnBounds(Owner());
  if (box.IsEmpty() || !_view) return;
  const auto areas = ScreenFit::HudAreas(*_view->GetPartUpwards<UIRoot>());
  Owner().SetPosition(Owner().Position() + ScreenFit::Shift(box, ScreenFit::Screen(), areas));
}

}  // namespace lk
