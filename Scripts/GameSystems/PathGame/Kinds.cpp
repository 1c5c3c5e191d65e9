/*
 * Lists the path game's classes for the serialization code.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/PathGame/PathGamePanel.h"

namespace lk {

namespace {

const KindList<PathGamePanel, PathGameLevel, PathGamePoint> kKinds;

}  // namespace

}  // namespace lk
