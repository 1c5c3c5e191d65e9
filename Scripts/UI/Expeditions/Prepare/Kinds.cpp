/*
 * Names the component types of this folder as the arguments of one KindList. A new type needs its
 * name in the list and its header above; StatPart has no header of its own and comes with
 * StatsPart.h.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/Expeditions/Prepare/CardsPart.h"
#include "Scripts/UI/Expeditions/Prepare/DifficultySelectPanel.h"
#include "Scripts/UI/Expeditions/Prepare/EquipItemSelectPanel.h"
#include "Scripts/UI/Expeditions/Prepare/EquipItemUI.h"
#include "Scripts/UI/Expeditions/Prepare/EquipmentPart.h"
#include "Scripts/UI/Expeditions/Prepare/EquipmentSlotItem.h"
#include "Scripts/UI/Expeditions/Prepare/ExpeditionPreparePanel.h"
#include "Scripts/UI/Expeditions/Prepare/StatsPart.h"

namespace lk {
namespace {

const KindList<CardsPart, DifficultySelectPanel, EquipItemSelectPanel, EquipItemUI, EquipmentPart, EquipmentSlotItem,
               ExpeditionPreparePanel, StatPart, StatsPart>
    kKinds;

}  // namespace
}  // namespace lk
