/*
 * Defines one file-local KindList constant over the types GamePreset and SpecialWordsCollection.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/Cores/Save/GamePreset.h"
#include "Scripts/Cores/Save/SpecialWordsCollection.h"

namespace lk {
namespace {

const KindList<GamePreset, SpecialWordsCollection> kKinds;

}  // namespace
}  // namespace lk
