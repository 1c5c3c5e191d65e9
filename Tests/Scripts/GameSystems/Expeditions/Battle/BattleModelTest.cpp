/*
 * Plays whole battles and compares the record of what happened. Assets are defined from YAML,
 * Start builds a battle from two rosters, and the tests then play cards, end turns and read the
 * view. In the view's text a bare name is a turn of the player's side, `x>y` an action by x on y,
 * `-x` a fall, `+x` an arrival and `end` the finish; Take returns what was added since the last
 * call. Enemies and summoned creatures act by themselves between the turns that the tests end.
 */
#include "Engine/Core/Format.h"
#include "Scripts/Framework/Values/ValueContainerExt.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/BaseAI.h"
#include "Tests/Support/BattleTest.h"

namespace lk {

namespace {

class BattleModelTest : public BattleTest {
 protected:
  void SetUp() override {
    Define("brute", "!BattleAICreature {_maxHealth: 25, _intentions: [{_intentionItem: hit}]}");
    // Cards without effects, used where just the choice of card matters.
    for (const char* name : {"a", "b", "c"}) Define(name, "!AICard {}");
  }

  // Counts turns of the squad members the player controls; the enemies' moves happen inside
  // TurnEnd, so a lone hero needs one call per round.
  void EndTurns(int count) {
    for (int turn = 0; turn < count; ++turn) battle->TurnEnd();
  }
};

TEST_F(BattleModelTest, TheSquadOpensAndThenEnemiesComeFirst) {
  player.Stats.EnemyHealthMod = 0.5;
  Start("friend, hero", "brute, foe, brute, brute");
  EXPECT_EQ(battle->Enemies().size(), 3);
  // A brute's 25 halved is 12.5, and the fraction is dropped.
  EXPECT_EQ(Foe().Health(), 12);
  EndTurns(3);
  // Hero opens although listed second, and of the four enemies asked for three take part. The foe
  // leaves no entry as it does not attack.
  EXPECT_EQ(view.Take(), "hero friend brute>hero brute>hero hero friend");
}

TEST_F(BattleModelTest, TheFallenLoseTheirTurnAndTheirSlot) {
  Start("hero, friend", "brute");
  Play("!DamageAction {_value: $100}", At(1));
  // Aimed at the friend who has just fallen; it leaves no trace in the view.
  Play("!DamageAction {}", At(1));
  // Three summons are asked for, but the record shows two arrivals, as the free places run out.
  Play("!SummonCreature {_summon: brute}, !SummonCreature {_summon: foe}, !SummonCreature {_summon: foe}", Hero());
  // Fallen creatures keep their index, so 3 is the first summon, and it stands in the friend's
  // former slot.
  EXPECT_EQ(At(3).Position(), 1);
  EndTurns(2);
  EXPECT_EQ(view.Take(), "hero hero>friend -friend +brute +foe hero>hero brute>hero hero brute>hero hero");
  EndTurns(1);
  EXPECT_EQ(view.Take(), "brute>brute brute>hero hero") << "a summon spends its first turn on choosing";
}

TEST_F(BattleModelTest, BothSidesFallingIsADefeatAndEndsOnce) {
  Start();
  Play("!DamageAction {_value: $100}, !DamageAction {_effectTarget: Self, _value: $100}", Foe());
  EndTurns(1);
  // The result is settled already, so checking again must not add another `end`.
  battle->CheckBattleState();
  EXPECT_EQ(battle->Data()->Result, BattleResult::AIWin);
  EXPECT_EQ(view.Take(), "hero hero>foe -hero -foe end");
}

TEST_F(BattleModelTest, ASummonFightsOnAloneAndAStalemateIsLost) {
  for (const auto& [summon, result] :
       {std::pair("foe", BattleResult::AIWin), std::pair("brute", BattleResult::PlayerWin)}) {
    Start();
    Foe().SetHealth(20);
    // Hero summons and then kills himself, leaving the summon alone with the foe.
    Play(Format("!SummonCreature {{_summon: {}}}, !DamageAction {{_value: $100}}", summon), Hero());
    // Nobody is left whose turn the player ends, so this one call has to run the battle to its
    // result. Two creatures that never attack make a stalemate, which goes to the enemy.
    EndTurns(1);
    EXPECT_EQ(battle->Data()->Result, result) << summon;
  }
}

TEST_F(BattleModelTest, ErrorsNeverStallTheTurns) {
  // The tilde is a YAML null, so carrying out this card raises an error.
  Define("broken", "!AICard {_targetsEffect: [~]}");
  Define("clumsy", "!BattleAICreature {_maxHealth: 9, _intentions: [{_intentionItem: broken}]}");
  for (const char* trigger : {"TurnBegin", "TurnEnd", "RoundEnd"}) {
    Start("hero", "clumsy, brute");
    // Puts a null effect into the trigger as well, so both the buff and the enemy's card fail in
    // the same round.
    Give(Hero(), Format("_trigger: !{} {{_triggerEffects: [~]}}", trigger));
    EndTurns(1);
    // Clumsy loses its action, yet the brute behind it still strikes and the turn returns to the
    // hero.
    EXPECT_EQ(view.Take(), "hero brute>hero hero") << trigger;
    EXPECT_EQ(view.firings, 1) << trigger;
  }
  // Totals over the three battles, not per trigger.
  EXPECT_EQ(reports.size(), 2);
  EXPECT_EQ(log.Take("EmptyReferenceError"), 7);
}

TEST_F(BattleModelTest, TheHeroBringsDeckBuffsAndTheRunsHealth) {
  Define("slow", "!CardSettings {_cooldown: 2, _manaCost: 2}");
  player.EquipAbilities.push_back(std::make_shared<CardEntity>(Asset<CardSettings>("slow")));
  // Four bane with one battle left; the start of this battle uses that up, so the entry is gone
  // from the run, while gift with two left remains.
  player.TempBuffs.Set(Buff("bane"), {{Buff("bane"), 4}, 1});
  player.TempBuffs.Set(Buff("gift"), {{Buff("gift"), 1}, 2});
  player.Stats.ItemsBuffs.push_back(std::make_shared<BuffSettingsState>(Asset<BuffSettings>("boon")));
  player.Stats.ItemsBuffs.back()->SetCount(2);
  player.Stats.MaxHealth = 45;
  Start("hero, friend");
  EXPECT_EQ(Hero().Health(), 45) << "the health that the loadout showed";
  EXPECT_EQ(Hero().MaxHealth(), 45);
  EXPECT_EQ(At(1).MaxHealth(), 100) << "a companion's is its own";
  EXPECT_EQ(Hero().Buffs().GetCount(Buff("bane")), 4);
  EXPECT_EQ(Hero().Buffs().GetCount(Buff("boon")), 3);
  // Buffs and deck go to the hero alone.
  EXPECT_TRUE(At(1).Buffs().Buffs().empty() && At(1).GetPart<PlayerAI>()->Abilities().empty());
  EXPECT_TRUE(player.TempBuffs.size() == 1 && player.TempBuffs.Contains(Asset<BuffSettings>("gift")));

  CardItem& card = *Player().Abilities().at(0);
  std::string playable;
  for (int round = 1; round <= 6; ++round) {
    playable += Player().CanPlay(card) ? 'y' : 'n';
    if (Player().CanPlay(card)) Player().UseCard(card, {&Foe().Guid(), 1});
    // Hero and friend each have a turn to end, so two calls make one round.
    EndTurns(2);
  }
  // Played in round 2, blocked by its cooldown of 2 in rounds 3 and 4, and playable again in 5.
  EXPECT_EQ(playable, "nynnyn");
}

TEST_F(BattleModelTest, EnemiesFollowTheirQueue) {
  // Without a value the condition is false, so the intention it guards is never chosen.
  const std::string never = "_conditions: [!ScriptableBool {}]";
  // A start action comes once, before the queue, and counts only if `_hasStartActions` is set.
  // Intentions whose conditions fail, or break on a null, are skipped; if none is left, the enemy
  // announces nothing.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"_intentions: [{_intentionItem: a}, {_intentionItem: b}, {_intentionItem: c}]", "abcab"},
      {"_hasStartActions: true, _startAction: c, _intentions: [{_intentionItem: a}, {_intentionItem: b}]", "cabab"},
      {"_startAction: c, _intentions: [{_intentionItem: a}, {_intentionItem: b, " + never + "}]", "aaaaa"},
      {"_intentions: [{_intentionItem: a, _conditions: [~]}, {_intentionItem: b}]", "bbbbb"},
      {"_intentions: [{_intentionItem: a, " + never + "}]", "-----"},
      {"", "-----"},
  };
  for (int index = 0; const auto& [fields, expected] : cases) {
    const std::string guid = Format("planner{}", ++index);
    Define(guid, Format("!BattleAICreature {{_maxHealth: 1, _aiLogic: Queue, {}}}", fields));
    Start("hero", guid);
    std::string announced;
    // Reads the announcement before ending the turn that carries it out and brings the next one;
    // the expected text sets the number of rounds.
    for (; announced.size() < expected.size(); EndTurns(1)) {
      const auto intention = Foe().Intention();
      announced += intention ? intention->Item->Item().Guid() : "-";
    }
    EXPECT_EQ(announced, expected) << fields;
  }
}

TEST_F(BattleModelTest, ASingleAttackGoesForATauntThenTheHeroThenAnybody) {
  Define("last", "!BattlePlayerCreature {_maxHealth: 100}");
  Start("friend, hero, last", "brute");
  // Given after Start, when the brute has already settled on the hero, so the taunt affects its
  // next choice.
  const auto* taunt = Give(At(2), "_onActiveEffect: [!MarkOwnerAsTaunt {}]");
  EndTurns(3);
  EXPECT_EQ(view.Take(), "hero friend last brute>hero hero") << "an announced target stands";
  // The brute has announced the taunting creature by now and strikes it even though the taunt is
  // gone.
  At(2).Buffs().RemoveBuff(taunt);
  EndTurns(3);
  EXPECT_EQ(view.Take(), "friend last brute>last hero");
  At(1).SetHealth(0);
  // The brute had announced the hero, so it passes one round without a blow before choosing among
  // the living.
  EndTurns(5);
  EXPECT_EQ(view.Take(), "-hero friend last friend last brute>friend friend");
}

TEST_F(BattleModelTest, AGlobalValueIsSharedByBothSidesOfABattle) {
  Define("omens", "!ScriptableIntValue {_startValue: 2}");
  Start();
  const Asset<ScriptableIntValue> omens("omens");
  GetGlobalValue(Hero(), omens).ChangeFlat(3);
  // Changed through the hero and read through the foe: 2 + 3 seen from the other side.
  EXPECT_EQ(GetGlobalValue(Foe(), omens).Value(), 5);
}

}  // namespace

}  // namespace lk
