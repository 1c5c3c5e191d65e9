#include "Scripts/Location/SpriteButton.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Input/Key.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

void SpriteButton::OnEnabled() {
  TintFrame(_frameBaseColor);
  if (_frame) _frame->SetComponentEnabled(true);
}

void SpriteButton::OnPointerEnter(const PointerEvent& /*event*/) {
  TintFrame(_frameSelectedColor);
  OnEnterEvent.Invoke();
}

void SpriteButton::OnPointerExit(const PointerEvent& /*event*/) {
  TintFrame(_frameBaseColor);
  OnExitEvent.Invoke();
}

void SpriteButton::OnPointerClick(const PointerEvent& event) {
  // The right button cancels, so it must not also choose what happens to be under it.
  if (event.button != PointerButton::Left) return;
  OnClickEvent.Invoke();
  TintFrame(_frameBaseColor);
}

void SpriteButton::TintFrame(Color color) {
  if (_frame) _frame->SetColor(color);
}

void SpriteButton::Describe(Fields& fields) {
  fields("_frame", _frame);
  fields("_frameSelectedColor", _frameSelectedColor);
  fields("_frameBaseColor", _frameBaseColor);
}

}  // namespace lk
