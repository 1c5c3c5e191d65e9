/*
 * Lists the memory part, its gallery asset and the gallery's entries among the serializable kinds.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/Cores/Memory/MemoryCore.h"
#include "Scripts/Cores/Memory/MemoryItemSettings.h"

namespace lk {
namespace {

const KindList<GlobalMemoryState, MemoryCore, MemoryItemSettings> kKinds;

}  // namespace
}  // namespace lk
