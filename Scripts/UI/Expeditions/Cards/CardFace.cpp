/*
 * Writes a card's texts and icon into the widgets of its view and drives the opacity of the
 * description. Show leaves that opacity alone, so a card can be refilled while its description is
 * visible.
 */
#include "Scripts/UI/Expeditions/Cards/CardFace.h"

#include <cmath>

#include "Engine/Serialization/Codecs.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Scripts/Cores/Localization/LocCore.h"
#include "Scripts/UI/Expeditions/Cards/CardAdapter.h"

namespace lk {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void CardFace::Show(const CardInfo& card) {
  _name->SetText(card.LocCore->GetLoc(card.Info->NameKey));
  _description->SetText(card.Info->DescriptionGetter(*card.LocCore));
  _icon->SetSprite(card.Info->Icon);
  if (_manaCost) _manaCost->SetText(std::to_string(card.Info->ManaCost));
}

void CardFace::SetDimmed(bool isDimmed) { _disabledFade->SetComponentEnabled(isDimmed); }

void CardFace::FadeDescription(float alpha) {
  _descriptionTween.Kill();
  // The time shrinks with the distance left, which keeps the speed constant: from 0.25 to 1 takes
  // 0.75 * 0.3 = 0.225 seconds.
  _descriptionTween = Tweens::Fade(_descriptionPart, alpha, std::abs(alpha - _descriptionPart->Alpha()) * kFadeSeconds);
}

void CardFace::HideDescription() {
  // A fade still running would go on changing the alpha after it is set to 0.
  _descriptionTween.Kill();
  _descriptionPart->SetAlpha(0);
}

void CardFace::Describe(Fields& fields) {
  fields("_icon", _icon);
  fields("_disabledFade", _disabledFade);
  fields("_descriptionPart", _descriptionPart);
  fields("_name", _name);
  fields("_description", _description);
  fields("_manaCost", _manaCost);
}

}  // namespace lk
