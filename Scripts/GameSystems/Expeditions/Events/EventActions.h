#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Scripts/Cores/Game/SafeExtensions.h"
#include "Scripts/GameSystems/Expeditions/Battle/CreatureSettings.h"
#include "Scripts/GameSystems/Expeditions/Events/ARunEventAction.h"
#include "Scripts/GameSystems/Expeditions/Loot/LootItem.h"

namespace lk {

class ExpeditionBattleSettings;
class ExpeditionModel;
class IEventAction;
struct UseEventAnswer;

/// Gives the hero a buff for the next few battles. Giving it again makes it last longer, not stronger.
class AddTempBuff final : public ARunEventAction {
 public:
  void Describe(Fields& fields) override;

 private:
  void Apply(ExpeditionModel& run, const UseEventAnswer& context) override;

  BuffPreset _preset;
  int _battleCount = 1;
};

/// Lays items out beside the hero's bag, once the event is over.
class GiveLoot final : public ARunEventAction {
 public:
  void Describe(Fields& fields) override;

 private:
  void Apply(ExpeditionModel& run, const UseEventAnswer& context) override;

  std::vector<Asset<LootItem>> _loot;
};

/// Puts resources in the run's pocket.
class GiveResources final : public ARunEventAction {
 public:
  void Describe(Fields& fields) override;

 private:
  void Apply(ExpeditionModel& run, const UseEventAnswer& context) override;

  std::vector<ResourcePair> _resources;
};

/// Runs one of several lists of actions, drawn by weight.
class RandomAction final : public ARunEventAction {
 public:
  void Describe(Fields& fields) override;

 private:
  struct RndPart {
    void Describe(Fields& fields);

    int _weight = 0;
    Authored<IEventAction> Actions;
  };

  void Apply(ExpeditionModel& run, const UseEventAnswer& context) override;

  std::vector<RndPart> _parts;
};

/// The battle is fought once the event is over.
class StartBattle final : public ARunEventAction {
 public:
  void Describe(Fields& fields) override;

 private:
  void Apply(ExpeditionModel& run, const UseEventAnswer& context) override;

  Asset<ExpeditionBattleSettings> _battle;
};

/// Takes the hero home at once, with everything carried.
class JourneyEnd final : public ARunEventAction {
 private:
  void Apply(ExpeditionModel& run, const UseEventAnswer& context) override;
};

}  // namespace lk
