#include "Scripts/GameSystems/Expeditions/Battle/Hud/CreatureTooltip.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Battle/Hud/ScreenFit.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/BattleView.h"
#include "Scripts/GameSystems/Expeditions/Battle/View/CreatureView.h"

namespace lk {

void CreatureTooltip::Show(Ref<Collider> body, std::string_view nameText, std::string_view descText,
                           Ref<const CreatureView> view) {
  const bool isShown = IsShownFor(body);
  if (!isShown) Disable();
  _current = body;
  _view = view;
  _nameField->SetText(nameText);
  _intention->SetText(descText);
  UIRect::Of(Owner()).RebuildLayout();
  Reposition(view->TooltipArea(*body));
  if (!isShown) _tween = Tweens::Fade(_canvasGroup, 1, _duration).SetDelay(_delay);
}

void CreatureTooltip::OnLateFrame(float /*delta*/) {
  if (_current && _view) Reposition(_view->TooltipArea(*_current));
}

void CreatureTooltip::Reposition(const Rect& described) {
  UIRect& box = UIRect::Of(Owner());
  const CameraView view = Camera::MainView();
  const Vec2 screen = box.ParentArea().Size();
  const Vec2 unitsPerWorld = screen / view.World.Size();
  const Vec2 point = view.WorldToViewport({described.Center().x, described.max.y}) * screen;
  box.SetAnchoredPosition(point);
  const Rect placed = box.WorldBounds();
  Vec2 shift{described.Center().x - placed.Center().x, described.max.y + _offset - placed.min.y};
  // What it explains is kept clear too, so that without room above the box goes beside it rather than over it; and so
  // are the other creatures' signs and words.
  auto avoid = ScreenFit::HudAreas(*Origin());
  avoid.push_back(described);
  if (_view && _view->Origin()) {
    for (const auto& other : _view->Origin()->GetParts<CreatureView>()) {
      if (other != _view) other->AddOverlays(avoid);
    }
  }
  shift += ScreenFit::Shift(ScreenFit::Moved(placed, shift), ScreenFit::Screen(), avoid);
  box.SetAnchoredPosition(point + shift * unitsPerWorld);
}

void CreatureTooltip::Hide(Ref<Collider> body) {
  if (_current == body) Disable();
}

void CreatureTooltip::Disable() {
  _current = nullptr;
  _view = nullptr;
  _tween.Kill();
  _canvasGroup->SetAlpha(0);
}

void CreatureTooltip::Describe(Fields& fields) {
  fields("_offset", _offset);
  fields("_canvasGroup", _canvasGroup);
  fields("_nameField", _nameField);
  fields("_intention", _intention);
  fields("_duration", _duration);
  fields("_delay", _delay);
}

}  // namespace lk
