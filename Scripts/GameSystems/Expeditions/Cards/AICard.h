#pragma once

#include "Engine/Serialization/Fields.h"
#include "Scripts/GameSystems/Expeditions/Cards/UsableJourneyItem.h"

namespace lk {

enum class IntentionType { Attack, Defence, Buff, Skip };

/// An enemy's card, which it announces a turn ahead.
class AICard final : public UsableJourneyItem {
 public:
  IntentionType Intention() const { return _intentionType; }

  void Describe(Fields& fields) override {
    UsableJourneyItem::Describe(fields);
    fields("_intentionType", _intentionType);
  }

 private:
  IntentionType _intentionType = IntentionType::Attack;
};

}  // namespace lk
