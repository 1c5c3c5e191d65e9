#pragma once

#include "Scripts/Cores/Game/GameCoreShortcuts.h"

namespace lk::UIRootShortcuts {

using GameCoreShortcuts::UIRoot;

}  // namespace lk::UIRootShortcuts
