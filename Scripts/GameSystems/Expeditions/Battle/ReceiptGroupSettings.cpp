/*
 * Picks at most one recipe for a battle's loot, provided that the run's limit and a chance draw
 * allow it. The groups are tried in order, each reduced to the recipes that would open equipment
 * not yet bought, and the first with a recipe left supplies the drop.
 */
#include "Scripts/GameSystems/Expeditions/Battle/ReceiptGroupSettings.h"

#include "Scripts/Cores/Game/GameCore.h"
#include "Scripts/GameSystems/ActionsSystem/GameModeActions.h"
#include "Scripts/GameSystems/Expeditions/Equipment/EquipmentState.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"

namespace lk {

namespace {

// The first `OpenEquipment` action decides alone; later ones are not looked at. An item without
// such an action never counts.
bool OpensUnbought(const LootItem& item, const ExpeditionsCore& expeditions) {
  for (const auto& action : item.ConvertActions()) {
    const auto* opening = dynamic_cast<const OpenEquipment*>(action.get());
    if (!opening) continue;
    return std::ranges::any_of(expeditions.Equipments(), [&](const auto& owned) {
      return !owned->IsWasBuy && std::ranges::count(opening->Equipments(), owned->GetAsset()) > 0;
    });
  }
  return false;
}

}  // namespace

std::vector<Asset<LootItem>> ReceiptGroupSettings::GetLoot(GameCore& core) const {
  const auto expeditions = core.GetPart<ExpeditionsCore>();
  const auto run = expeditions->Expedition();
  // Checked before the draw, so a run that has reached its limit takes no number from the
  // generator.
  if (!run || run->GetPlayerState()->ReceiptDropped >= _maxDropCount) return {};
  // With a base chance of 10, the draws 0 to 10 go on, which is 11 in 100. Going on is no promise
  // of a drop, since all groups may turn out empty.
  if (run->GetRandom().Next(0, 100) > _baseChance) return {};

  for (const RarityGroups& group : _receipts) {
    auto candidates = group.receipts;
    std::erase_if(candidates, [&](const auto& item) { return !item || !OpensUnbought(*item, *expeditions); });
    if (candidates.empty()) continue;
    ++run->GetPlayerState()->ReceiptDropped;
    return {run->GetRandom().GetRandomOrDefault(candidates)};
  }
  return {};
}

void ReceiptGroupSettings::Describe(Fields& fields) {
  fields("_baseChance", _baseChance);
  fields("_maxDropCount", _maxDropCount);
  fields("_receipts", _receipts);
}

}  // namespace lk
