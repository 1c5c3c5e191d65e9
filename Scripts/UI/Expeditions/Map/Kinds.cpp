/*
 * Defines one file-local KindList that holds only the map panel.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/Expeditions/Map/MapHUDPanel.h"

namespace lk {
namespace {

const KindList<MapHUDPanel> kKinds;

}  // namespace
}  // namespace lk
