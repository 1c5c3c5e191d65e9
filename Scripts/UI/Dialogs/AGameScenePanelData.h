#pragma once

#include "Scripts/Framework/UI/APanelData.h"

namespace lk {

/// What the panels that play a GameSceneSettings are opened with.
struct AGameScenePanelData : APanelData {};

}  // namespace lk
