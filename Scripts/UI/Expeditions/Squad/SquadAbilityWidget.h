#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/UI/PointerEvent.h"
#include "Scripts/Framework/Pools/PoolableMono.h"

namespace lk {

class CanvasGroup;
class CardSettings;
class Image;
class Label;
class LocCore;

/// One card of a companion. It explains itself under the pointer, and a click pins that until another is clicked.
class SquadAbilityWidget final : public PoolableMono, public IHoverHandler, public IPressHandler {
 public:
  void Fill(const CardSettings& card, const LocCore& locCore);
  void Clear() override;

  void OnPointerEnter(const PointerEvent& /*event*/) override { FadeTo(1); }
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  void Describe(Fields& fields) override;

 private:
  void FadeTo(float alpha);

  /// The pinned one.
  static inline Ref<SquadAbilityWidget> _active;

  Ref<Image> _icon;
  Ref<Label> _tooltip;
  Ref<CanvasGroup> _tooltipCanvasGroup;
  Tween _fadeTween;
};

}  // namespace lk
