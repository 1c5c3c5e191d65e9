/*
 * Names the wires game's panel, level and tile in one list for the serializer.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/WiresGame/PipeMiniGamePanel.h"
#include "Scripts/GameSystems/WiresGame/PipePart.h"

namespace lk {

namespace {

const KindList<PipeMiniGamePanel, PipeLevel, PipePart> kKinds;

}  // namespace

}  // namespace lk
