/*
 * Names the tub game's component and asset types in one namespace-scope constant, so that the
 * serialization layer can tell them apart.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/TubGame/ReferenceTub.h"
#include "Scripts/GameSystems/TubGame/TubContainer.h"
#include "Scripts/GameSystems/TubGame/TubGamePanel.h"

namespace lk {

namespace {

const KindList<TubGamePanel, TubGameLevel, TubItemType, TubItem, TubContainer, ReferenceTub, ReferenceTubItem> kKinds;

}  // namespace

}  // namespace lk
