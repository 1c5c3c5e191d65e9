#pragma once

#include <optional>

#include "Scripts/Framework/PartSystem/AMonoPart.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/IntentionInfo.h"
#include "Scripts/GameSystems/Expeditions/Cards/AICard.h"

namespace lk {

class CreatureView;
class SpriteRenderer;
class WorldLabel;

/// The sign above an enemy of what it will do next, with the damage it announces.
class IntentionWidget final : public AMonoPart<CreatureView> {
 public:
  void SetWidget(const std::optional<IntentionInfo>& intention);
  void Hide();
  void Describe(Fields& fields) override;

 private:
  struct IntentionPair {
    void Describe(Fields& fields);

    IntentionType type = IntentionType::Attack;
    Asset<Sprite> sprite;
  };

  void ShowPreviews(std::span<const TargetIntentionInfo> previews);

  Ref<SpriteRenderer> _renderer;
  Ref<WorldLabel> _attackValue;
  Ref<WorldLabel> _defenceValue;
  std::vector<IntentionPair> _pairs;
};

}  // namespace lk
