#pragma once

#include <string>

#include "Engine/Serialization/Reader.h"

namespace lk::EventStageChecks {

/// The content check of a stage that an answer or a mini-game's outcome leads to: where the event has no such stage,
/// it ends there instead.
Reader::Check CheckLeadsTo(std::string stage);
/// The content check of one of the event's other stages: no way through the event may lead to it.
Reader::Check CheckReached(std::string stage);

}  // namespace lk::EventStageChecks
