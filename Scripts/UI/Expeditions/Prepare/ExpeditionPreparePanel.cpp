/*
 * Keeps one PanelState that the panel and its parts share: the base stats, and the same stats with
 * the worn equipment applied. Each part gets the state and a callback on activation. When a part
 * calls back, the panel works the stats out again and refreshes all the parts.
 */
#include "Scripts/UI/Expeditions/Prepare/ExpeditionPreparePanel.h"

#include "Engine/Assets/Asset.h"
#include "Engine/Serialization/Codecs.h"
#include "Scripts/Framework/UI/DecorationButton.h"
#include "Scripts/Framework/UI/PanelBase.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/GameSystems/Expeditions/Cards/CardSettings.h"
#include "Scripts/GameSystems/Expeditions/Equipment/PlayerEquipment.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCoreShortcuts.h"
#include "Scripts/UI/Expeditions/Prepare/APreparePanelPart.h"

namespace lk {

void ExpeditionPreparePanel::OnActivated() {
  SetClosable(!Data()->CancelDisabled);
  // Has to exist before UpdateStatsWithEquipment, which writes through it.
  _state = std::make_shared<PanelState>();
  _state->BaseStats = Data()->Stats;
  UpdateStatsWithEquipment();
  _startJourney->AddListener(this, &ExpeditionPreparePanel::OnStart);
  for (const auto& part : _parts) part->Init(_state, Bind(this, &ExpeditionPreparePanel::UpdateParts));
}

void ExpeditionPreparePanel::OnDeactivated() {
  _startJourney->RemoveListeners(this);
  for (const auto& part : _parts) part->Clear();
}

void ExpeditionPreparePanel::UpdateStatsWithEquipment() {
  // Starts again from the base because Apply works on Stats in place. With a base of 50 and a
  // piece that adds 10, each call gives 60 instead of climbing to 70.
  _state->Stats = _state->BaseStats;
  for (const Asset<PlayerEquipment>& piece : ExpeditionsCoreShortcuts::ExpeditionsCore(Origin())->WornEquipment()) {
    piece->Apply(_state->Stats);
  }
}

void ExpeditionPreparePanel::UpdateParts() {
  // Comes before the loop so that the parts read the new stats.
  UpdateStatsWithEquipment();
  for (const auto& part : _parts) part->UpdateData();
}

void ExpeditionPreparePanel::Describe(Fields& fields) {
  PanelBase::Describe(fields);
  fields("_startJourney", _startJourney);
  fields("_parts", _parts);
}

}  // namespace lk
