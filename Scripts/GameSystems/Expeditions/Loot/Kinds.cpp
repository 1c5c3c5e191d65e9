/*
 * Puts LootItem into a file-local KindList constant, built with the program's statics.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/GameSystems/Expeditions/Loot/LootItem.h"

namespace lk {

namespace {

const KindList<LootItem> kKinds;

}  // namespace

}  // namespace lk
