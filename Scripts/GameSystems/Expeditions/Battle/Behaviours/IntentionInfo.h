#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"

namespace lk {

class CardItem;
class CreatureModel;

struct TargetIntentionInfo {
  Ref<CreatureModel> Target;
  int DmgValue = 0;
  int DefenceValue = 0;
};

/// What an enemy has announced. The targets and the preview are fixed at the moment of the announcement.
struct IntentionInfo {
  std::shared_ptr<CardItem> Item;
  std::vector<TargetIntentionInfo> TargetsPotentialResults;
};

/// A creature's announcement as it stood when a step was made, for that step to show when its turn comes.
struct CreatureIntention {
  std::string CreatureGuid;
  std::optional<IntentionInfo> Intention;
};

}  // namespace lk
