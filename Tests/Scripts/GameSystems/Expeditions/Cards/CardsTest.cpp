/*
 * Checks cards, their texts, values, conditions, targets and effects by building each card from a
 * line of YAML and playing it in a small battle. MakeCard turns fields into a card of the hero,
 * and Play also uses it on a creature. Results are read back as health, buff counts, mana or log
 * entries, so the expected numbers depend on the state that Stage or Start has just set up. A bare
 * DamageAction deals 1 damage, which many of the sums below rely on.
 */
#include "Engine/Core/Format.h"
#include "Scripts/GameSystems/Expeditions/Battle/Behaviours/BaseAI.h"
#include "Tests/Support/BattleTest.h"

namespace lk {

namespace {

class CardsTest : public BattleTest {
 protected:
  /// The hero, with 40 of 100 health and 3 `boon`, stands with a friend against a foe at 1 of 3 with 2 `bane`.
  void Stage() {
    Start("hero, friend", "small");
    Hero().SetHealth(40);
    Hero().Buffs().ChangeCount(Buff("boon"), Hero(), 3);
    Foe().SetHealth(1);
    Foe().Buffs().ChangeCount(Buff("bane"), Hero(), 2);
  }

  void SetUp() override {
    Define("small", "!BattleAICreature {_maxHealth: 3, _tags: [ice]}");
    Define("seven", "!ScriptableIntValue {_startValue: 7}");
    Define("half", "!ScriptableFloatValue {_startValue: 1.5}");
    Define("yes", "!ScriptableBoolValue {_startValue: true}");
    // Starts at 4 and multiplies by 2, so the ScriptableMath case that refers to it expects 8.
    Define(
        "double",
        "!ActionMathematincsSO {_mathematics: {_startValue: $4, _operations: [{_operation: Multiply, _value: $2}]}}");
  }
};

TEST(CardText, FillsOnlyWellFormedPlaceholders) {
  const std::array<std::string, 2> terms{"a", "б"};
  // The index is read as a number, so {01} gives term 1. An index without a term is written back
  // as it was parsed: {007} becomes {7}, and 99999999999, which does not fit an int, comes back as
  // {0} without being filled with term 0.
  EXPECT_EQ(UsableJourneyItem::FormatString("{1}{0} {01} {2} {007} {x} {} { {1 {99999999999} {", terms),
            "бa б {2} {7} {x} {} { {1 {0} {");
}

TEST_F(CardsTest, DescriptionNamesItsBuffsInTheLanguagesMarksOrStaysUnfilled) {
  // Every key but the quoted term comes back unchanged, so the buff's name key Glow is also its
  // shown name.
  struct Table final : ILocalizationContainer {
    std::string quoted;
    std::string GetLoc(std::string_view key) const override {
      return key == "card_term_quoted" ? quoted : std::string(key);
    }
  };
  Define("named", "!BuffSettings {_nameKey: Glow}");
  Start();
  const auto named = MakeCard("_description: 'Gain {0}', _descriptionProviders: [!BuffNameProvider {_buff: named}]");
  // The last case returns the key itself, as for a term with no translation, and the name is then
  // shown without any marks.
  for (const auto& [quoted, shown] :
       std::vector<std::pair<std::string, std::string>>{{"“{0}”", "Gain <color=#428B9C>“Glow”</color>"},
                                                        {"«{0}»", "Gain <color=#428B9C>«Glow»</color>"},
                                                        {"card_term_quoted", "Gain <color=#428B9C>Glow</color>"}}) {
    Table table;
    table.quoted = quoted;
    EXPECT_EQ(named->Item().GetFormattedDescription(table), shown) << quoted;
  }
  // A provider without a buff has no name to give, so the placeholder stays in the text.
  EXPECT_EQ(MakeCard("_description: 'Gain {0}', _descriptionProviders: [!BuffNameProvider {}]")
                ->Item()
                .GetFormattedDescription(Table()),
            "Gain {0}");
}

TEST_F(CardsTest, Values) {
  // Each number is the health the hero loses from 40. Halves round to the even neighbour: 2.5
  // gives 2, 3.5 gives 4. Operations run in list order, so 2 + 3, then times 4, is 20. Dividing 1
  // by 0 takes all 40 health, -1 by 0 heals the 60 up to the maximum of 100, and 0 by 0 does
  // nothing. With no conditions, ConditionValue passes by default but fails under Any.
  const std::vector<std::pair<std::string, int>> cases{
      {"$2.5", 2},
      {"$3.5", 4},
      {"$-2.5", -2},
      {"!ActionMathematics {_startValue: $2, _operations: [{_operation: Sum, _value: $3}, {_operation: Multiply, "
       "_value: $4}]}",
       20},
      {"!ActionMathematics {_startValue: $9, _operations: [{_operation: Minus, _value: $1}, {_operation: Divide, "
       "_value: $4}]}",
       2},
      {"!ActionMathematics {_startValue: $1, _operations: [{_operation: Divide, _value: $0}]}", 40},
      {"!ActionMathematics {_startValue: $-1, _operations: [{_operation: Divide, _value: $0}]}", -60},
      {"!ActionMathematics {_startValue: $0, _operations: [{_operation: Divide, _value: $0}]}", 0},
      {"!ScriptableMath {_scriptable: double}", 8},
      {"!AllyCount {}", 2},
      {"!AllyCount {_allyFor: Target}", 1},
      {"!BuffCount {_buff: boon}", 3},
      {"!BuffCount {_buff: boon, _target: Target}", 0},
      {"!ConditionValue {_true: $5}", 5},
      {"!ConditionValue {_logic: Any, _true: $5}", 0},
      {"!MinMaxValue {_first: $4, _second: $6}", 4},
      {"!MinMaxValue {_logic: Max, _first: $4, _second: $6}", 6},
      {"!ScriptableInt {_value: seven}", 7},
      {"!ScriptableInt {}", 0},
      {"!ScriptableFloat {_value: half}", 2},
      {"!HealthValue {_target: Target}", 1},
      {"!HealthValue {_target: Target, _valueType: Max}", 3},
      {"!HealthValue {_target: Target, _valueType: Percent}", 33},
      {"!HealthValue {_valueType: PercentDevide100}", 0},
  };
  for (const auto& [value, damage] : cases) {
    // Every case changes the hero's health, so the stage is built anew to start from 40 again.
    Stage();
    // The damage falls on the caster while the card is aimed at the foe, so a value with Target
    // reads the foe and one without it reads the hero.
    Play(Format("!DamageAction {{_effectTarget: Self, _value: {}}}", value), Foe());
    EXPECT_EQ(40 - Hero().Health(), damage) << value;
  }
}

TEST_F(CardsTest, Conditions) {
  // A missing value is a case of its own: the DoesNot check passes with no checked value, and
  // having boon is enough when no target value is given. The foe's 1 of 3 health counts as 34
  // percent here, rounded up, whereas HealthValue gives 33 for it.
  const std::vector<std::pair<std::string, bool>> cases{
      {"!TagConditions {_target: Target, _tag: ice}", true},
      {"!TagConditions {_tag: ice}", false},
      {"!TagConditions {_target: Target, _logic: HasNot, _tag: fire}", true},
      {"!ValueCountCondition {_checkedValue: $3, _logic: Greater, _targetValue: $2}", true},
      {"!ValueCountCondition {_checkedValue: $2, _logic: Greater, _targetValue: $2}", false},
      {"!ValueCountCondition {_checkedValue: ~, _logic: DoesNot}", true},
      {"!BuffConditions {_buff: boon, _targetValue: ~}", true},
      {"!BuffConditions {_buff: bane, _target: Target, _equalityLogic: Equals, _targetValue: $2}", true},
      {"!BuffConditions {_buff: boon, _equalityLogic: LessOrEquals, _targetValue: $2}", false},
      {"!ScriptableBool {_value: 'yes'}", true},
      {"!ScriptableBool {}", false},
      {"!HealthCondition {_target: Target, _valueLogic: Percent, _logic: Equals, _value: $34}", true},
      {"!HealthCondition {_logic: GreaterOrEquals, _value: $41}", false},
  };
  // One stage serves all cases because CanInvoke is only asked and no card is played.
  Stage();
  for (const auto& [condition, passes] : cases)
    EXPECT_EQ(MakeCard(Format("_targetFilter: [{}]", condition))->CanInvoke(), passes) << condition;
}

TEST_F(CardsTest, TargetsComeInOrderAndTheOthersGetTheUntargetedEffects) {
  Start("hero, friend", "foe, foe");
  // Indices follow the order given to Start: 0 is the hero, 1 the friend, 2 and 3 the foes. Allies
  // come before the caster, hence 1, 0.
  const std::vector<std::pair<std::string, std::vector<int>>> cases{
      {"Enemies", {2, 3}}, {"Allies", {1}}, {"AlliesAndSelf", {1, 0}}, {"Self", {0}}, {"All", {1, 0, 2, 3}}};
  for (const auto& [type, indices] : cases) {
    const auto creature = [this](int index) { return &At(index); };
    EXPECT_TRUE(std::ranges::equal(MakeCard("_targetType: " + type)->GetPotentialTargets(), indices, {}, {}, creature))
        << type;
  }

  const auto card =
      MakeCard("_targetType: All, _targetsEffect: [!DamageAction {_value: $10}], _unTargetEffects: [!DamageAction {}]");
  // The same foe is named twice but hit once, 100 - 10 = 90. The other three, caster included,
  // count as untargeted and lose 1.
  battle->UseItem(*card, Hero(), std::array{&At(2), &At(2)});
  EXPECT_EQ((std::array{At(0).Health(), At(1).Health(), At(2).Health(), At(3).Health()}), (std::array{99, 99, 90, 99}));
}

TEST_F(CardsTest, BuffsAreSetAndRemoved) {
  Stage();
  BuffsManager& buffs = Hero().Buffs();
  // Set replaces the hero's 3 boon with 1, while the foe's bane is added to: 2 + 4 = 6.
  Play("!BuffAction {_target: Caster, _logic: Set, _buff: boon, _count: $1}, !BuffAction {_buff: bane, _count: $4}",
       Foe());
  EXPECT_EQ(buffs.GetCount(Buff("boon")), 1);
  EXPECT_EQ(Foe().Buffs().GetCount(Buff("bane")), 6);

  // The hero now has boon and gift, both positive. Without a count logic only one of the two kinds
  // goes, and bane is not touched by the type filter.
  Play(
      "!BuffAction {_buff: gift}, !BuffAction {_buff: bane}, !RemoveBuff {_removeLogic: ByType, _removeType: Positive}",
      Hero());
  EXPECT_EQ(buffs.OfType(BuffType::Positive).size(), 1);
  Play(
      "!BuffAction {_buff: gift}, !BuffAction {_buff: boon}, !RemoveBuff {_removeLogic: ByType, _removeType: Positive, "
      "_countLogic: All}",
      Hero());
  EXPECT_EQ(buffs.Buffs().size(), 1);
  // The card is aimed at the foe, yet the hero's bane goes: without a _target, RemoveBuff works on
  // the caster.
  Play("!RemoveBuff {_buff: bane}", Foe());
  EXPECT_TRUE(buffs.Buffs().empty());
}

TEST_F(CardsTest, ChancesTakeOneDrawEach) {
  // Predicts the first draw of a battle with seed 5, which holds only while starting the battle
  // draws nothing itself.
  const int roll = Random(5).Next(0, 100);
  // A chance succeeds only when it is greater than the roll, so these two values lie on either
  // side of the limit: the first fails for 1 damage, the second succeeds for 9.
  for (const int chance : {roll, roll + 1}) {
    Start("hero", "foe", 5);
    Play(Format("!RndAction {{_chance: {}, _successActions: [!DamageAction {{_value: $9}}], _failActions: "
                "[!DamageAction {{}}]}}, "
                "!ShowPhrase {{}}, !ShowPhrase {{_text: hello}}",
                chance),
         Foe());
    EXPECT_EQ(Foe().Health(), chance > roll ? 91 : 99);
    Random expected(5);
    // The three effects take two draws together, so the battle's next number must be the third of
    // its seed.
    expected.Skip(2);
    EXPECT_EQ(battle->GetRandom().Next(), expected.Next());
  }
}

TEST_F(CardsTest, ABrokenEffectStopsOnlyARandomList) {
  Start();
  // The foe loses 1 from the plain action and 2 from the conditional list, which goes on past its
  // null entry. The random list stops at its null, so its 4 is not dealt, and Any without
  // conditions never runs its 8. The summon and the two nulls make the three logged errors.
  Play(
      "!SummonCreature {}, !DamageAction {}, !ConditionalAction {_actions: [~, !DamageAction {_value: $2}]}, "
      "!RndAction {_chance: 100, _successActions: [~, !DamageAction {_value: $4}]}, "
      "!ConditionalAction {_logic: Any, _actions: [!DamageAction {_value: $8}]}",
      Foe());
  EXPECT_EQ(Foe().Health(), 97);
  EXPECT_EQ(log.Take("<color=#FFEB04>[catch]:</color>"), 3);
}

TEST_F(CardsTest, ManaHealingAndIntentionsApplyOnlyWhereTheyCan) {
  Stage();
  const std::string effects = "!ManaAction {_value: $5}, !SetAIIntention {_intention: hit}, !HealAction {_value: $5}";
  Play(effects, Foe());
  // The foe has no use for mana and the player gets none. Its health stops at the maximum of 3
  // instead of reaching 1 + 5.
  EXPECT_EQ(Player().Mana(), 0);
  EXPECT_EQ(Foe().Health(), 3);
  EXPECT_EQ(Foe().Intention().value().TargetsPotentialResults.at(0).DmgValue, 1);
  Play(effects, Hero());
  // Only 2 of the 5 mana arrive, while the healing applies in full: 40 + 5 = 45.
  EXPECT_EQ(Player().Mana(), 2);
  EXPECT_EQ(Hero().Health(), 45);
  // An effect that does not fit its target is passed over without an error in the log.
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace

}  // namespace lk
