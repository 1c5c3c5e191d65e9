/*
 * Lists the save screen and its slot for the engine's serialization.
 */
#include "Engine/Serialization/Kinds.h"

#include "Scripts/UI/Saves/SavePanel.h"
#include "Scripts/UI/Saves/SaveSlot.h"

namespace lk {
namespace {

const KindList<SavePanel, SaveSlot> kKinds;

}  // namespace
}  // namespace lk
