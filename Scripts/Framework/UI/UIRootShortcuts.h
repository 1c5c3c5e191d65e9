#pragma once

#include "Scripts/Cores/Game/GameCoreShortcuts.h"

namespace lk::UIRootShortcuts {

using GameCoreShortcuts::UIRoot;

/// Casts one vote for or against the HUD.
void SetHUDVisible(Ref<lk::UIRoot> root, bool value);

}  // namespace lk::UIRootShortcuts
