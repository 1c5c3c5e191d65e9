/*
 * Names the two panel types of this folder as the arguments of one KindList.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/Expeditions/Rewards/JourneyResultPanel.h"
#include "Scripts/UI/Expeditions/Rewards/RewardCardPanel.h"

namespace lk {
namespace {

const KindList<JourneyResultPanel, RewardCardPanel> kKinds;

}  // namespace
}  // namespace lk
