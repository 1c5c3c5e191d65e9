#include "Scripts/GameSystems/Expeditions/Battle/Hud/CreatureTooltip.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/UIRect.h"

namespace lk {

void CreatureTooltip::Show(Ref<Collider> body, std::string_view nameText, std::string_view descText) {
  Disable();
  _current = body;
  _nameField->SetText(nameText);
  _intention->SetText(descText);
  UIRect::Of(Owner()).RebuildLayout();
  Reposition(*body);
  _tween = Tweens::Fade(_canvasGroup, 1, _duration).SetDelay(_delay);
}

void CreatureTooltip::Reposition(const Collider& body) {
  UIRect& box = UIRect::Of(Owner());
  const Rect bounds = body.Bounds();
  const Vec2 screen = box.ParentArea().Size();
  const Vec2 point = Camera::MainView().WorldToViewport({bounds.Center().x, bounds.min.y + _offset}) * screen;
  const float margin = box.Width() / 2;
  box.SetAnchoredPosition({std::max(margin, std::min(point.x, screen.x - margin)), point.y});
}

void CreatureTooltip::Hide(Ref<Collider> body) {
  if (_current == body) Disable();
}

void CreatureTooltip::Disable() {
  _current = nullptr;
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
