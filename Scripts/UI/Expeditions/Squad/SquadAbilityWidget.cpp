/*
 * Fades a card's description in under the pointer and out when the pointer leaves, except on the
 * pinned widget. The pin is static and shared by all widgets, so pinning one releases another.
 */
#include "Scripts/UI/Expeditions/Squad/SquadAbilityWidget.h"

#include "Engine/Serialization/Codecs.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"

namespace lk {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void SquadAbilityWidget::Fill(const CardSettings& card, const LocCore& locCore) {
  _icon->SetSprite(card.Icon());
  _tooltip->SetText(card.GetFormattedDescription(locCore));
  _tooltipCanvasGroup->SetAlpha(0);
}

void SquadAbilityWidget::Clear() {
  // The pin is shared, so clearing any widget drops it.
  _active = nullptr;
  // A fade still running would go on changing the alpha set next.
  _fadeTween.Kill();
  _tooltipCanvasGroup->SetAlpha(0);
}

void SquadAbilityWidget::OnPointerExit(const PointerEvent& /*event*/) {
  if (_active != this) FadeTo(0);
}

void SquadAbilityWidget::OnPointerClick(const PointerEvent& /*event*/) {
  // On a second click on the pinned widget this fade is replaced at once by the one below, so it
  // stays pinned.
  if (_active) _active->FadeTo(0);
  _active = this;
  FadeTo(1);
}

void SquadAbilityWidget::FadeTo(float alpha) {
  // Only one fade at a time may drive the alpha.
  _fadeTween.Kill();
  _fadeTween = Tweens::Fade(_tooltipCanvasGroup, alpha, kFadeSeconds);
}

void SquadAbilityWidget::Describe(Fields& fields) {
  fields("_icon", _icon);
  fields("_tooltip", _tooltip);
  fields("_tooltipCanvasGroup", _tooltipCanvasGroup);
}

}  // namespace lk
