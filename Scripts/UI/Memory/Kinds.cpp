/*
 * Lists the gallery panel and its two slot types for the engine's serialization.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/Memory/MemoryPanel.h"
#include "Scripts/UI/Memory/MemorySlots.h"

namespace lk {
namespace {

const KindList<MemoryCharacterItem, MemoryPanel, MemoryUIItem> kKinds;

}  // namespace
}  // namespace lk
