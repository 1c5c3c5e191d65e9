#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvent.h"

namespace lk {

class SpriteRenderer;

/// A clickable thing in the world. The pointer reaches it through a collider on or below its object.
class SpriteButton final : public Component, public IHoverHandler, public IPressHandler {
 public:
  Event<> OnClickEvent;
  Event<> OnEnterEvent;
  Event<> OnExitEvent;

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  void OnEnabled() override;
  void TintFrame(Color color);

  Ref<SpriteRenderer> _frame;
  Color _frameSelectedColor = Color::FromRgb(0xFFA800);
  Color _frameBaseColor = Color::FromRgb(0x000000);
};

}  // namespace lk
