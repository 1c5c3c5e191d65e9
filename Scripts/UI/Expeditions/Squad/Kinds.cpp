/*
 * Names the squad panel, its entries and their ability widgets as the arguments of one KindList.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/Expeditions/Squad/SquadAbilityWidget.h"
#include "Scripts/UI/Expeditions/Squad/SquadMemberUI.h"
#include "Scripts/UI/Expeditions/Squad/SquadPanel.h"

namespace lk {
namespace {

const KindList<SquadAbilityWidget, SquadMemberUI, SquadPanel> kKinds;

}  // namespace
}  // namespace lk
