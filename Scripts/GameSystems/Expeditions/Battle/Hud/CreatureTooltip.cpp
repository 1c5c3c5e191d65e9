#include "Scripts/GameSystems/Expeditions/Battle/Hud/CreatureTooltip.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Framework/Pools/CacheList.h"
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
  const Vec2 above{described.Center().x - placed.Center().x, described.max.y + _offset - placed.min.y};
  box.SetAnchoredPosition(point + (above + PlaceNear(ScreenFit::Moved(placed, above), described)) * unitsPerWorld);
}

// The box keeps clear of the HUD's controls, of what its own creature shows around its body and of the other creatures
// with all that they show, and stays nearer its own creature than theirs, so that it reads as no one else's. It goes
// above or beside what it explains and clear of the sky over the others, where a box reads as theirs; failing room for
// that over its own creature's body; and failing that wherever it is clear.
Vec2 CreatureTooltip::PlaceNear(const Rect& box, const Rect& described) const {
  auto others = CacheList<Rect>::Get();
  if (_view && _view->Origin()) {
    for (const auto& other : _view->Origin()->GetParts<CreatureView>()) {
      if (other != _view) others.push_back(other->WholeArea());
    }
  }
  const ScreenFit::Belonging belonging{.owner = described, .rivals = others};
  const Rect screen = ScreenFit::Screen();
  auto avoid = ScreenFit::HudAreas(*Origin());
  if (_view) _view->AddOverlays(avoid);
  const size_t withoutOthers = avoid.size();
  for (const Rect& other : others) avoid.push_back({other.min, {other.max.x, std::max(other.max.y, screen.max.y)}});
  avoid.push_back(described);
  if (const auto beside = ScreenFit::ClearShift(box, screen, avoid, &belonging)) return *beside;
  avoid.pop_back();
  if (const auto over = ScreenFit::ClearShift(box, screen, avoid, &belonging)) return *over;
  avoid.resize(withoutOthers);
  avoid.insert(avoid.end(), others.begin(), others.end());
  if (const auto near = ScreenFit::ClearShift(box, screen, avoid, &belonging)) return *near;
  return ScreenFit::Shift(box, screen, avoid);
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
