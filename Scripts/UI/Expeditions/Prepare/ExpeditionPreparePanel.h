#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Framework/UI/APanelData.h"
#include "Scripts/Framework/UI/PanelWithData.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"

namespace lk {

class APreparePanelPart;
class CardSettingsState;
class DecorationButton;

struct ExpeditionPreparePanelData : APanelData {
  /// Before equipment.
  PlayerState::PlayerStats Stats;
  Callback<void()> CompleteCallback;
  bool CancelDisabled = false;
};

/// Where the hero is equipped. What is worn goes straight into the equipment's states. It stays open after the start.
class ExpeditionPreparePanel final : public PanelWithData<ExpeditionPreparePanelData> {
 public:
  /// Shared by the screen and its parts.
  struct PanelState {
    PlayerState::PlayerStats BaseStats;
    /// With everything worn.
    PlayerState::PlayerStats Stats;
    std::vector<std::shared_ptr<CardSettingsState>> Deck;
  };

  void Describe(Fields& fields) override;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  void OnStart() { Data()->CompleteCallback(); }
  void UpdateStatsWithEquipment();
  void UpdateParts();

  Ref<DecorationButton> _startJourney;
  std::vector<Ref<APreparePanelPart>> _parts;

  std::shared_ptr<PanelState> _state;
};

}  // namespace lk
