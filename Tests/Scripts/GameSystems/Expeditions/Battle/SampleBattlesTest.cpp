/*
 * Plays the game's own expedition battles without a view. The tests check that an attentive player
 * beats them while a careless one can lose, that no battle of the edge pool has the same enemies
 * as one of the deep pool, and that a seed gives the same fight twice. AutoBattle runs each fight
 * by asking a strategy for one move after another. SetUp mounts the game's assets first, since
 * battles, cards and creatures are all looked up by guid.
 */
#include "Engine/Assets/Catalog.h"
#include "Scripts/GameSystems/Expeditions/Settings/ExpeditionBattles.h"
#include "Tests/Support/AutoBattle.h"
#include "Tests/Support/BattleTest.h"

namespace lk {

namespace {

class SampleBattlesTest : public BattleTest {
 protected:
  void SetUp() override { MountGameAssets(); }

  static std::vector<std::string> AllCards() {
    auto guids = Catalog::Guids("card.");
    // The prefix alone does not make a guid a card, so those that give no CardSettings are dropped
    // before they can reach a deck.
    std::erase_if(guids, [](const std::string& guid) { return !Asset<CardSettings>(guid); });
    return guids;
  }

  /// Heals whoever needs it, and otherwise attacks the weakest enemy.
  static AutoBattle::Move Attentive(const std::vector<CardItem*>& playable) {
    // Stays empty when no attack is playable, and an empty move ends the turn.
    AutoBattle::Move attack;
    for (CardItem* card : playable) {
      CreatureModel* weakest = std::ranges::min(card->GetPotentialTargets(), {}, &CreatureModel::HealthPercent);
      const std::string& name = card->Item().Guid();
      if (name == "card.stand_firm" || (name == "card.warm_glow" && weakest->HealthPercent() < 50))
        return {card, weakest};
      // A later attack replaces an earlier one, so the last playable attack is used, and only if
      // no card above returned at once.
      if (card->PlayerItem()->GetCardType() == CardType::Attack) attack = {card, weakest};
    }
    return attack;
  }

  AutoBattle NewRun(std::span<const std::string> deck = {}) {
    return {{"creature.keeper", "creature.mira", "creature.bram"}, deck};
  }
};

TEST_F(SampleBattlesTest, AnAttentivePlayerWinsAndACarelessOneCanLose) {
  AutoBattle run = NewRun();
  for (const char* name :
       {"battle.wisps", "battle.bog", "battle.reeds", "battle.mire", "battle.crow", "battle.warden"}) {
    for (int seed = 0; seed < 20; ++seed)
      ASSERT_EQ(run.Fight(Asset<ExpeditionBattleSettings>(name), seed, &Attentive), BattleResult::PlayerWin)
          << name << seed;
  }
  int losses = 0;
  for (int seed = 0; seed < 20; ++seed)
    losses += run.Fight(Asset<ExpeditionBattleSettings>("battle.warden"), seed, AutoBattle::Careless(seed)) ==
                      BattleResult::AIWin
                  ? 1
                  : 0;
  EXPECT_GE(losses, 5);
}

// A way across the moor meets one fight from its edge and may meet one from deeper in.
TEST_F(SampleBattlesTest, TheSecondFightOnTheMoorNeverPitsTheSameEnemiesAgain) {
  const auto enemiesOf = [](const Asset<ExpeditionBattleSettings>& battle) {
    std::vector<std::string> guids;
    for (const auto& enemy : battle->Enemies()) guids.push_back(enemy.Guid());
    // Sorting makes the order of the enemies irrelevant, while duplicates still count.
    std::ranges::sort(guids);
    return guids;
  };
  for (const auto& first : Asset<ExpeditionBattles>("battles.edge")->Battles()) {
    for (const auto& second : Asset<ExpeditionBattles>("battles.deep")->Battles())
      EXPECT_NE(enemiesOf(first), enemiesOf(second)) << first.Guid() << " and " << second.Guid();
  }
}

TEST_F(SampleBattlesTest, RandomBattlesEndCleanlyAndReplayFromTheirSeed) {
  // In "grudge" both sides carry this buff, the enemy from its start buffs and the squad through
  // TempBuffs, so a hit on either side is answered.
  Define("spite",
         "!BuffSettings {_slot: Talent, _trigger: !AfterHit {_filter: [!EffectCreatureIs {_target: Target, _restrict: "
         "Owner}], _triggerEffects: [!DamageEffect {_target: Source}]}}");
  Define(
      "spiteful",
      "!BattleAICreature {_maxHealth: 15, _startBuffs: [{_buff: spite}], _intentions: [{_intentionItem: move.nip}]}");
  Define("grudge", "!ExpeditionBattleSettings {_enemies: [spiteful, creature.crow]}");
  const std::array names{"battle.wisps", "battle.bog",    "battle.reeds", "battle.mire",
                         "battle.crow",  "battle.warden", "grudge"};
  AutoBattle run = NewRun(AllCards());

  const auto outcome = [&](int seed) {
    const std::string_view name = names.at(static_cast<size_t>(seed) % names.size());
    const auto* talent = Buff(name == "grudge" ? "spite" : "buff.warm_wool");
    run.player.TempBuffs.Set(talent, {{talent, 1}, 1});
    const int usesBefore = run.CardUses();
    const BattleResult result = run.Fight(Asset<ExpeditionBattleSettings>(name), seed, AutoBattle::Careless(seed));
    // The extra draw shows where the battle's generator stopped, so a replay that took more or
    // fewer draws is noticed even if result and card count agree.
    return std::tuple(result, run.CardUses() - usesBefore, run.battle->GetRandom().Next());
  };
  for (int seed = 0; seed < 2000; ++seed) {
    const auto first = outcome(seed);
    if (seed % 25 == 0) ASSERT_EQ(outcome(seed), first) << seed;
  }
  // These entries are expected, and taking them out first lets the next check demand that nothing
  // else was logged.
  EXPECT_GT(log.Take("AfterHitMessage"), 0);
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace

}  // namespace lk
