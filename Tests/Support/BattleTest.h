#pragma once

#include "Scripts/GameSystems/Expeditions/Battle/BattleModel.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/PlayerAI.h"
#include "Scripts/GameSystems/Expeditions/Battle/Buffs/BuffsManager.h"
#include "Scripts/GameSystems/Expeditions/Model/PlayerState.h"
#include "Tests/Support/EngineTest.h"

namespace lk {

/// Fights without a window. In the YAML given to it, `$3` stands for the card value 3 and `%3` for the buff value 3.
class BattleTest : public EngineTest {
 protected:
  /// Notes whose turn it is and what is played, as "hero", "foe>hero", "-foe" (fallen) or "+foe" (summoned).
  class Recorder final : public FakeBattleViewProvider {
   public:
    void SpawnCreature(CreatureModel& model, const CreatureSettings& settings, bool isSummoned) override;
    void CreatureDie(const std::string& guid) override { events.push_back("-" + names[guid]); }
    void PlayerTurnBegin(CreatureModel& model) override { events.push_back(names[model.Guid()]); }
    void UseItem(CreatureModel& source, Creatures targets, CardItem& card, NodesGroup& effects) override;
    void OnBuffTriggered(const std::string& /*creature*/, const std::string& /*buff*/, NodesGroup& /*group*/) override {
      ++firings;
    }
    void OnBattleEnd(const std::shared_ptr<BattleData>& /*data*/) override { events.emplace_back("end"); }

    /// The events since the last call, separated by blanks.
    std::string Take();

    OrderedMap<std::string, std::string> names;
    std::vector<std::string> events;
    std::vector<Ref<CreatureModel>> creatures;
    int firings = 0;
  };

  /// Defines `hero`, `friend` and the idle `foe`, each with 100 health; the tags `fire` and `ice`; the counted buffs
  /// `boon`, `bane` and `gift`, one for each slot; and the move `hit`, which deals 1.
  BattleTest();

  void Define(std::string_view guid, std::string_view yaml);
  /// Each argument lists GUIDs, as in "hero, friend".
  void Start(std::string_view squad = "hero", std::string_view enemies = "foe", int seed = 0);

  /// The creatures of the current battle in the order they entered it.
  CreatureModel& At(int index) const { return *view.creatures.at(static_cast<size_t>(index)); }
  CreatureModel& Hero() const { return At(0); }
  CreatureModel& Foe() const { return *battle->Enemies().at(0); }
  PlayerAI& Player() const { return *Hero().GetPart<PlayerAI>(); }

  /// A card of the hero's with these fields.
  std::shared_ptr<CardItem> MakeCard(std::string_view fields);
  /// The hero plays a card with these effects.
  void Play(std::string_view effects, CreatureModel& target, std::string_view moreFields = {});
  /// Defines a counted talent with these fields, and gives it to the creature as its own work.
  const BuffSettings* Give(CreatureModel& creature, std::string_view fields, int count = 1);
  static const BuffSettings* Buff(std::string_view guid) { return &*Asset<BuffSettings>(guid); }

  Recorder view;
  PlayerState player;
  std::shared_ptr<BattleModel> battle = std::make_shared<BattleModel>();
  std::vector<std::string> reports;

 private:
  std::string DefineUnnamed(std::string_view yaml);

  int _unnamed = 0;
};

}  // namespace lk
