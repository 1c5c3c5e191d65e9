/*
 * Turns an announced intention into a sprite and up to two numbers. SetWidget looks up the sprite
 * by the card's intention type and hides the whole object when there is nothing to show; otherwise
 * it activates the object and lets ShowPreviews condense the results for all targets.
 */
#include "Scripts/GameSystems/Expeditions/Battle/Widgets/IntentionWidget.h"

#include "Engine/Core/Format.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/WorldLabel.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardItem.h"

namespace lk {

void IntentionWidget::SetWidget(const std::optional<IntentionInfo>& intention) {
  // A card that is not an AICard gives null here and ends up hidden, just like a missing intention
  // or a type without a listed sprite.
  const auto* card = intention ? dynamic_cast<const AICard*>(&intention->Item->Item()) : nullptr;
  const auto pair = card ? std::ranges::find(_pairs, card->Intention(), &IntentionPair::type) : _pairs.end();
  if (!intention || pair == _pairs.end()) {
    Hide();
    return;
  }
  Owner().SetActive(true);
  _renderer->SetSprite(pair->sprite);
  ShowPreviews(intention->TargetsPotentialResults);
}

void IntentionWidget::ShowPreviews(std::span<const TargetIntentionInfo> previews) {
  int damage = 0;
  int hits = 0;
  int defence = 0;
  for (const TargetIntentionInfo& preview : previews) {
    // The largest value stands for all targets, while hits counts those with damage above 0: three
    // targets at 5 read "5x3", and a single one reads "5".
    damage = std::max(damage, preview.DmgValue);
    defence = std::max(defence, preview.DefenceValue);
    if (preview.DmgValue > 0) ++hits;
  }
  // Zero becomes an empty text, which also clears the number left by the previous intention.
  const auto number = [](int value) { return value > 0 ? std::to_string(value) : std::string(); };
  _attackValue->SetText(hits > 1 ? Format("{0}x{1}", damage, hits) : number(damage));
  _defenceValue->SetText(number(defence));
}

void IntentionWidget::Hide() { Owner().SetActive(false); }

void IntentionWidget::IntentionPair::Describe(Fields& fields) {
  fields("_type", type);
  fields("_sprite", sprite);
}

void IntentionWidget::Describe(Fields& fields) {
  fields("_renderer", _renderer);
  fields("_attackValue", _attackValue);
  fields("_defenceValue", _defenceValue);
  fields("_pairs", _pairs);
}

}  // namespace lk
