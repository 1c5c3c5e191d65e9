/*
 * Names the two event panels and the answer button in one KindList object that is local to this
 * file.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/Expeditions/Events/EventCardRewardsPanel.h"
#include "Scripts/UI/Expeditions/Events/EventsPanel.h"
#include "Scripts/UI/Expeditions/Events/JourneyEventAnswer.h"

namespace lk {
namespace {

const KindList<EventCardRewardsPanel, EventsPanel, JourneyEventAnswer> kKinds;

}  // namespace
}  // namespace lk
