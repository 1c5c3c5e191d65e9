#pragma once

#include "Engine/Core/Flags.h"

namespace lk {

/// The parts of the interface that a game unlocks.
enum class UIPart { None = 0, ToHome = 2, SkipDayPart = 4, Journey = 8, JourneyCards = 16, JourneyUpgrade = 32 };
void EnableFlags(UIPart);

}  // namespace lk
