/*
 * Defines one file-local KindList over the five journey types, among them APanelTab, which can
 * serve as a page without a derived class.
 */
#include "Engine/Serialization/Kinds.h"
#include "Scripts/UI/Expeditions/Journey/APanelTab.h"
#include "Scripts/UI/Expeditions/Journey/JourneyPanel.h"
#include "Scripts/UI/Expeditions/Journey/SpellBookUIItem.h"
#include "Scripts/UI/Expeditions/Journey/SpellInfoTab.h"
#include "Scripts/UI/Expeditions/Journey/UpgradeWidget.h"

namespace lk {
namespace {

const KindList<APanelTab, JourneyPanel, SpellBookUIItem, SpellInfoTab, UpgradeWidget> kKinds;

}  // namespace
}  // namespace lk
