/*
 * Checks buffs from being added to their end: counters, lasting effects, triggers with filters,
 * and the messages that set them off. Most tests describe a buff in YAML, give it to a creature in
 * a fresh battle, then play a card or end a turn and compare health, mana, counts or the view's
 * number of firings. Hit triggers are measured by the damage that arrives, with a plain 10 as the
 * base. Several tests let a buff remove itself, or set off another one, while its own effects are
 * running.
 */
#include "Engine/Core/Format.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleMessages.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesGroup.h"
#include "Tests/Support/BattleTest.h"

namespace lk {

namespace {

class BuffsTest : public BattleTest {
 protected:
  void SetUp() override {
    Define("limit", "!ScriptableIntValue {_startValue: 2}");
    Define("half", "!ScriptableFloatValue {_startValue: 1.5}");
    Define("flag", "!ScriptableBoolValue {_startValue: true}");
  }

  int Limit() { return battle->PlayerValues().GetData(Asset<ScriptableIntValue>("limit")); }

  /// The damage of a fire card for 10 on a foe at half health, who has 2 `bane` and a buff with this trigger.
  int DamageAgainst(std::string_view trigger) {
    // A new battle for each call, so no buff or lost health carries over from the previous case.
    Start();
    Foe().SetHealth(50);
    Foe().Buffs().ChangeCount(Buff("bane"), Hero(), 2);
    // Three braces on each side print one literal brace around the inserted trigger.
    Give(Foe(), Format("_trigger: !BeforeHit {{{}}}", trigger));
    Play("!DamageAction {_value: $10}", Foe(), "_cardTags: [fire]");
    return 50 - Foe().Health();
  }

  // Raises `limit` from 2 to 5 while its buff lasts. The leading null has to be skipped without
  // stopping the change behind it. The text is passed as an argument to Format, so its single
  // braces are left alone.
  static constexpr std::string_view kRaiseLimit =
      "!ChangeValues {_valueType: Global, _changes: [~, !IntChange {_value: limit, _change: !FlatIntChange "
      "{_changeFlat: 3}}]}";
};

TEST_F(BuffsTest, CountersStackWithinTheirLimits) {
  Define("single", "!BuffSettings {}");
  Define("scripted", "!BuffSettings {_counterLogic: Scriptable, _scriptableMaxCount: limit}");
  Start();
  const auto change = [&](std::string_view buff, int count) {
    Hero().Buffs().ChangeCount(Buff(buff), Hero(), count);
    return Hero().Buffs().GetCount(Buff(buff));
  };
  EXPECT_EQ(change("boon", 3), 3);
  // 3 + 4 stops at the cap of 5.
  EXPECT_EQ(change("boon", 4), 5);
  EXPECT_EQ(change("boon", -5), 0);
  // Reaching zero removes the buff itself, not just its count.
  EXPECT_TRUE(Hero().Buffs().Buffs().empty());
  EXPECT_EQ(change("single", -2), 1);
  // The cap is taken from the value `limit`, which is 2 at this point.
  EXPECT_EQ(change("scripted", 9), 2);
  EXPECT_FALSE(Hero().Buffs().IsHaveBuff(Buff("single")));
  EXPECT_EQ(change("scripted", -2), 2);
  Give(Hero(), Format("_onActiveEffect: [{}]", kRaiseLimit));
  // The cap is looked up at the time of the change, so raising `limit` to 5 lets the same request
  // go further.
  EXPECT_EQ(change("scripted", 9), 5);
}

TEST_F(BuffsTest, InstantEffectsHoldUntilTheBuffEndsInAnyWay) {
  Start();
  Hero().Buffs().ChangeCount(Buff("bane"), Hero(), 1);
  const std::string fields =
      Format("_onActiveEffect: [{}, !MarkOwnerAsTaunt {{}}, !RemoveBuffAction {{_buff: bane}}]", kRaiseLimit);
  Give(Hero(), fields);
  // These effects work as soon as the buff is added, without any trigger.
  EXPECT_TRUE(Hero().IsTaunt() && Limit() == 5 && !Hero().Buffs().IsHaveBuff(Buff("bane")));
  Hero().Buffs().ChangeCount(Buff("gift"), Hero(), 1);
  // Once gift has arrived, the taunt and the raised limit must both be undone.
  EXPECT_TRUE(!Hero().IsTaunt() && Limit() == 2);

  // Removes itself in its first effect, before the change to the limit. That later change must not
  // outlive the buff, and its trigger must stay silent at the end of the turn.
  Define(
      "fleeting",
      Format("!BuffSettings {{_onActiveEffect: [!RemoveBuffAction {{_buff: fleeting}}, {}], _trigger: !TurnEnd {{}}}}",
             kRaiseLimit));
  Hero().Buffs().ChangeCount(Buff("fleeting"), Hero(), 1);
  battle->TurnEnd();
  EXPECT_TRUE(Limit() == 2 && view.firings == 0);

  Give(Foe(), fields);
  // Shutting the battle down has to end the buffs too, or the raised limit would remain.
  battle->DisablePart();
  EXPECT_EQ(Limit(), 2);
}

TEST_F(BuffsTest, RoundsWearOnlyTheBuffsThatCountThem) {
  // From a count of 1, the default change takes one away and `_changeCount: 2` makes 3. A count of
  // 0 ends the buff only together with `_breakLogic: Counter`, and that setting alone changes
  // nothing.
  const std::vector<std::tuple<std::string, bool, int>> cases{{"_turnLogic: Change, _breakLogic: Counter", false, 0},
                                                              {"_turnLogic: Change", true, 0},
                                                              {"_turnLogic: Change, _changeCount: 2", true, 3},
                                                              {"_breakLogic: Counter", true, 1}};
  for (const auto& [fields, stays, count] : cases) {
    Start();
    const auto* buff = Give(Hero(), fields);
    // The hero stands alone, so ending this turn also ends the round.
    battle->TurnEnd();
    EXPECT_EQ(Hero().Buffs().IsHaveBuff(buff), stays) << fields;
    EXPECT_EQ(Hero().Buffs().GetCount(buff), count) << fields;
  }
}

TEST_F(BuffsTest, Values) {
  // Each number is what the value adds to a hit of 10. Fractions go down: 9.5 gives 9 and 11.5
  // gives 11. With -15 the hit becomes -5 and heals. Operations run in the listed order, 3 * 2 - 1
  // = 5. Dividing -1 by zero heals as far as possible, from 50 to the full 100, which is 60 less
  // than the plain 10.
  const std::vector<std::pair<std::string, int>> cases{
      {"%-3", -3},
      {"%-15", -15},
      {"%-0.5", -1},
      {"!ScriptableInt {_value: limit}", 2},
      {"!ScriptableFloat {_value: half}", 1},
      {"!ScriptableFloat {}", 0},
      {"!DmgValueFromMessage {}", 10},
      {"!MinMaxValue {_logic: Max, _first: %1, _second: %4}", 4},
      {"!BuffCount {_buff: bane}", 2},
      {"!BuffCount {_buff: bane, _target: Source}", 0},
      {"!BuffMathematics {_startValue: %3, _operations: [{_operation: Multiply, _value: %2}, {_operation: Minus, "
       "_value: %1}]}",
       5},
      {"!BuffMathematics {_startValue: %-1, _operations: [{_operation: Divide, _value: %0}]}", -60},
      {"!HealthValue {_target: Source, _valueType: PercentDevide100}", 1},
  };
  for (const auto& [value, bonus] : cases)
    EXPECT_EQ(DamageAgainst(Format("_triggerEffects: [!ChangeDmgEffect {{_value: {}}}]", value)), 10 + bonus) << value;
  // The factor applies to the base and not to the flat bonus: 10 * 1.55 + 1 = 16.5, cut to 16,
  // where 11 * 1.55 would give 17.
  EXPECT_EQ(
      DamageAgainst("_triggerEffects: [!ChangeDmgEffect {_value: %1}, !ChangeDmgEffect {_logic: Mult, _value: %0.55}]"),
      16);
}

TEST_F(BuffsTest, HitFilters) {
  // The second field tells whether the condition holds for a fire card by the hero on a foe at 50
  // of 100 health with 2 bane. Tags must all match unless `_countLogic` is Any, which is why fire
  // and ice together fail at first and pass next.
  const std::vector<std::pair<std::string, bool>> cases{
      {"!HitTag {_tags: [fire]}", true},
      {"!HitTag {_tags: [fire, ice]}", false},
      {"!HitTag {_countLogic: Any, _tags: [fire, ice]}", true},
      {"!HitTag {_logic: IsNot, _countLogic: Any}", true},
      {"!IsDmgValue {_equalityLogic: Greater, _targetValue: %9.9}", true},
      {"!IsDmgValue {_equalityLogic: Equals}", false},
      {"!EffectCreatureIs {_target: Target, _restrict: Owner}", true},
      {"!EffectCreatureIs {_target: Source, _restrict: Caster}", false},
      {"!EffectCreatureIs {_logic: IsNot}", true},
      {"!EffectReasonIs {}", true},
      {"!EffectReasonIs {_target: Buff}", false},
      {"!HealthFilter {_logic: Less, _valueLogic: Percent, _value: %51}", true},
      {"!HealthFilter {_target: Enemies, _logic: Less, _value: %100}", false},
      {"!BuffConditions {_buff: bane, _equalityLogic: Equals, _targetValue: %2}", true},
      {"!BuffConditions {_buff: bane, _target: Enemies, _logic: Any}", false},
      {"!ScriptableBool {_value: flag}", true},
      {"!IsBuffType {}", false},
      {"!CardTypeFilter {_logic: IsNot}", false},
  };
  for (const auto& [filter, passes] : cases) {
    // The guarded effect adds 1, so a hit of 11 means that the condition passed and 10 that it did
    // not.
    EXPECT_EQ(DamageAgainst(Format(
                  "_triggerEffects: [!BuffConditionalAction {{_conditions: [{}], _actions: [!ChangeDmgEffect {{}}]}}]",
                  filter)),
              passes ? 11 : 10)
        << filter;
  }
  // Here the filter sits on the trigger itself, and the fire card fails it, so the buff does not
  // fire at all.
  DamageAgainst("_filter: [!HitTag {_tags: [ice]}]");
  EXPECT_EQ(view.firings, 0);
  EXPECT_ANY_THROW(DamageAgainst("_filter: [!CardTag {}]")) << "a hit trigger takes no card filter";
}

TEST_F(BuffsTest, AnAdditionCanBeChangedOrCalledOff) {
  Start();
  BuffsManager& buffs = Hero().Buffs();
  // Calls off a negative buff unless the owner is the one adding it, so the foe's bane is refused
  // and the hero's own stays.
  Give(Hero(),
       "_trigger: !OnBuffAction {_filter: [!IsBuffType {_buff: Negative}, !ContextCreatureIs {_logic: IsNot, "
       "_restrict: Owner}], _triggerEffects: [!BreakBuffAction {}]}");
  buffs.ChangeCount(Buff("bane"), Foe(), 1);
  EXPECT_FALSE(buffs.IsHaveBuff(Buff("bane")));
  buffs.ChangeCount(Buff("bane"), Hero(), 1);
  EXPECT_TRUE(buffs.IsHaveBuff(Buff("bane")));

  Give(Hero(),
       "_trigger: !OnBuffAction {_filter: [!IsSpecificBuff {_buff: [boon]}], _triggerEffects: [!ChangeBuffCount "
       "{_count: "
       "!BuffMathematics {_startValue: !BuffCountFromMessage {}, _operations: [{_operation: Minus, _value: %1}]}}]}");
  buffs.ChangeCount(Buff("boon"), Foe(), 1);
  // Cutting the incoming 1 down to 0 still adds the buff; unlike breaking the action, it leaves an
  // entry with an empty count.
  EXPECT_TRUE(buffs.IsHaveBuff(Buff("boon")) && buffs.GetCount(Buff("boon")) == 0);
  buffs.ChangeCount(Buff("boon"), Hero(), 5);
  // The hero is both giver and receiver, so the reduction applies twice: 5 - 1 - 1 = 3.
  EXPECT_EQ(buffs.GetCount(Buff("boon")), 3) << "a creature hears of its own addition twice";
}

TEST_F(BuffsTest, CardUsesSetOffDamage) {
  Start("hero", "foe, foe", 3);
  Give(Hero(),
       "_trigger: !UseCard {_filter: [!CardTag {_tags: [fire]}, !CardTypeFilter {_cardType: [Skill]}], "
       "_triggerEffects: [!DealDamage {}, !DealDamage {_logic: Random, _value: %10}, !DamageEffect {_value: %-4}]}");
  // Both filters must pass: a fire card that is no skill, and then a skill without the fire tag,
  // set nothing off.
  Play("", Foe(), "_cardTags: [fire]");
  Play("", Foe(), "_cardType: Skill");
  EXPECT_EQ(view.firings, 0);

  Play("", Foe(), "_cardTags: [fire], _cardType: Skill");
  // Repeats the battle's random sequence from the same seed, 3, to work out which foe is picked.
  Random draws(3);
  // Drawn in a statement of its own, as C++ does not fix which side of a comparison is evaluated
  // first.
  const int first = draws.Next();
  // One draw per foe, and the lower one wins, with a tie going to the first.
  const int picked = first <= draws.Next() ? 1 : 2;
  // 100 less 1 for the hit on everyone and 10 for the random one; the other foe loses just the 1.
  EXPECT_EQ(At(picked).Health(), 89);
  EXPECT_EQ(At(3 - picked).Health(), 99);
  // Agrees only if the battle has drawn exactly twice, so the cards that set nothing off must not
  // have used the generator.
  EXPECT_EQ(battle->GetRandom().Next(), draws.Next());
}

TEST_F(BuffsTest, TurnsAndHitsSetOffHealingAndMana) {
  // Without any effect the hero ends at 49 health and 1 mana, as in the last case. Healing gives
  // 49 + 7 = 56; mana stays between 0 and 2, so -3 stops at 0 and setting 9 stops at 2.
  const std::vector<std::tuple<std::string, int, int>> cases{
      {"!TurnEnd {_triggerEffects: [!HealEffect {_value: %7}]}", 56, 1},
      {"!RoundEnd {_triggerEffects: [!ManaAction {_logic: Max}]}", 49, 2},
      {"!TurnBegin {_triggerEffects: [!ManaAction {_value: %-3}]}", 49, 0},
      {"!TurnBegin {_triggerEffects: [!ManaAction {_logic: Set, _value: %9}]}", 49, 2},
      {"!AfterHit {_triggerEffects: [!BuffManaAction {_value: %1}, !ShowPhrase {_text: ouch}]}", 49, 2},
      {"!BeforeArmor {}", 49, 1},
  };
  for (const auto& [trigger, health, mana] : cases) {
    Start();
    Hero().SetHealth(50);
    Give(Hero(), "_trigger: " + trigger);
    Play("!DamageAction {}", Hero());
    battle->TurnEnd();
    EXPECT_EQ(Hero().Health(), health) << trigger;
    EXPECT_EQ(Player().Mana(), mana) << trigger;
  }
  // Refers to the last case: an ordinary hit does not set off BeforeArmor.
  EXPECT_EQ(view.firings, 0);
  // Sent by hand, the message does fire the buff, and with no effects in it the 4 comes back
  // unchanged.
  EXPECT_EQ(BeforeArmorMessage::Send(Hero(), Foe(), 4, *battle->NewGroup()), 4);
  EXPECT_EQ(view.firings, 1);
}

TEST_F(BuffsTest, ARandomPickStopsAtTheFirstCreatureWithoutSuchABuff) {
  Start("hero", "foe, foe, foe");
  // The middle foe goes without boon, and that gap is what ends the walk.
  for (const int index : {1, 3}) At(index).Buffs().ChangeCount(Buff("boon"), Hero(), 1);
  Give(Hero(),
       "_trigger: !TurnEnd {_triggerEffects: [!BuffEffect {_target: Enemies, _logic: Remove, _buffSelectionLogic: "
       "RandomByType, _buffType: Positive}]}");
  battle->TurnEnd();
  EXPECT_FALSE(At(1).Buffs().IsHaveBuff(Buff("boon")));
  // Foe 3 keeps its boon, since the effect stopped at foe 2 and did not go on to the next.
  EXPECT_TRUE(At(3).Buffs().IsHaveBuff(Buff("boon")));
}

TEST_F(BuffsTest, ABuffOutlivesItsCasterAndMayEndItselfWhileFiring) {
  Define("echo", "!BuffSettings {_trigger: !RoundEnd {_triggerEffects: [!DamageEffect {_target: Enemies}]}}");
  // The buff removes itself first, yet its remaining effects still run in the same firing.
  Define("curse",
         "!BuffSettings {_trigger: !TurnEnd {_triggerEffects: [!BuffEffect {_logic: Remove, _buff: curse}, "
         "!DamageEffect {_value: %5}, !BuffEffect {_target: Caster, _buff: echo}]}}");
  Start("hero", "foe, foe");
  Hero().Buffs().ChangeCount(Buff("curse"), At(1), 1);
  // The caster falls before the curse fires, so the later effects have to cope with a caster who
  // is out of the battle.
  Play("!DamageAction {_value: $100}", At(1));
  battle->TurnEnd();
  battle->TurnEnd();
  // 100 - 5: a second firing of the curse would take another 5, and an echo on the fallen foe
  // would strike at the hero.
  EXPECT_EQ(Hero().Health(), 95) << "the curse fires once, and the fallen caster takes no buff";
}

TEST_F(BuffsTest, StrikingBackAtEachOtherIsCutShort) {
  const std::string thorns =
      "_trigger: !AfterHit {_filter: [!EffectCreatureIs {_target: Target, _restrict: Owner}], _triggerEffects: "
      "[!DamageEffect {_target: Source}]}";
  Start();
  // With thorns on both sides each blow answers the one before, which would go on without end if
  // nothing stopped it.
  Give(Hero(), thorns);
  Give(Foe(), thorns);
  // Each play costs 9 health in total, 200 to 191 to 182, so the allowance for such a chain starts
  // afresh with every card.
  for (const int left : {191, 182}) {
    Play("!DamageAction {}", Foe());
    EXPECT_EQ(Hero().Health() + Foe().Health(), left);
    // Cutting the chain short is reported in the log, not done silently.
    EXPECT_GT(log.Take("AfterHitMessage"), 0);
  }
}

}  // namespace

}  // namespace lk
