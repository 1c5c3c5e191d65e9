/*
 * Checks values that are altered by changes which can be taken back. Authored changes are read
 * from YAML, applied to a container and cancelled again, after which the container must read like
 * one never touched. The counter, the multiplied value and the observable are driven directly,
 * with attention to expiry, clamping order and repeated writes.
 */
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Framework/Values/BoolCounter.h"
#include "Scripts/Framework/Values/FloatMultValue.h"
#include "Scripts/Framework/Values/ObservableValue.h"
#include "Scripts/Framework/Values/ValueChanges.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

using ValuesTest = EngineTest;

template <class TData>
float Read(const char* guid, ValueContainer& owner) {
  return owner.GetData(Asset<ScriptableValue<TData>>(guid)).Value();
}

TEST_F(ValuesTest, AuthoredChangesApplyAndCancelInAnyOrder) {
  MountFiles({{"five", "!ScriptableIntValue {_startValue: 5}"},
              {"clamped", "!ScriptableIntValue {_startValue: 3, _withClamp: true, _clampBorder: [1, 10]}"},
              {"two", "!ScriptableFloatValue {_startValue: 2}"},
              {"off", "!ScriptableBoolValue {_startValue: false}"},
              {"on", "!ScriptableBoolValue {_startValue: true}"}});
  struct Case {
    std::string kind;
    const char* value;
    std::vector<std::string> changes;
    float expected;
  };
  const std::string half = "!MultIntChange {_changeMult: 0.5}";
  const std::string plusTwo = "!FlatIntChange {_changeFlat: 2}";
  // Flat changes go in before multipliers, whatever the order of applying, and multipliers add up:
  // 5 with +2 and two halves is 7 * 2 = 14. Integers round to nearest with ties to even, so 7.5
  // gives 8 and 10.5 gives 10. The clamp comes last, which lifts a forced zero to 1.
  const std::vector<Case> cases{
      {"Int", "five", {half, plusTwo}, 10},
      {"Int", "five", {half, plusTwo, half}, 14},
      {"Int", "five", {half}, 8},
      {"Int", "five", {"null"}, 5},
      {"Int", "clamped", {"!FlatIntChange {_changeFlat: 9}"}, 10},
      {"Int", "clamped", {"!ForcedZeroIntChange {}", plusTwo}, 1},
      {"Float", "two", {"!MultFloatChange {_changeMult: 0.5}", "!FlatFloatChange {_changeFlat: 1}"}, 4.5},
      {"Float", "two", {"!ForcedZeroFloatChange {}"}, 0},
      {"Bool", "off", {"!CounterChange {_logic: Increase}"}, 1},
      {"Bool", "off", {"!CounterChange {_logic: Increase}", "!ForcedFalseChange {}"}, 0},
      {"Bool", "on", {"!CounterChange {_logic: Decrease}"}, 0},
  };
  for (const Case& each : cases) {
    // Picks one of three functions of equal type; a kind other than Int or Float falls through to
    // bool.
    const auto read = each.kind == "Int" ? Read<IntData> : each.kind == "Float" ? Read<FloatData> : Read<BoolData>;
    ValueContainer owner;
    ValueContainer untouched;
    std::vector<std::shared_ptr<IChangeValue>> changes;
    for (const std::string& change : each.changes) {
      // Doubled braces come out as single ones, so the change ends up nested in its kind's
      // wrapper.
      const std::string text = Format("!{}Change {{_value: {}, _change: {}}}", each.kind, each.value, change);
      changes.emplace_back(Serializer::FromYaml<std::shared_ptr<IChangeValue>>(text))->Apply(owner);
    }
    EXPECT_EQ(read(each.value, owner), each.expected) << each.changes.back();
    // Cancels in the order of applying, not in reverse, so no change may rely on being the last
    // one in.
    for (const auto& change : changes) change->Cancel(owner);
    EXPECT_EQ(read(each.value, owner), read(each.value, untouched)) << each.changes.back();
  }
}

TEST_F(ValuesTest, ACounterWeighsItsCausesAndExpiresTheTimedOnes) {
  using enum BoolCounterValue;
  BoolCounter counter(1);
  counter.Apply(DecreaseCounter);
  EXPECT_FALSE(counter);
  counter.Cancel(DecreaseCounter);
  EXPECT_THROW(counter.Cancel(None), std::out_of_range);
  counter.ApplyTemporary(ForceFalse, 1);
  counter.ApplyTemporary(ForceFalse, 2);
  // At 1.5 the cause lasting 1 has run out, but the one lasting 2 still forces false.
  counter.Tick(1.5);
  EXPECT_FALSE(counter);
  // Reaching the duration exactly counts as expired.
  counter.Tick(0.5);
  EXPECT_TRUE(counter);
  // Expired causes must not be cancelled again here, or the ForceFalse applied next would merely
  // make up for it.
  counter.Tick(1);
  counter.Apply(ForceFalse);
  EXPECT_FALSE(counter);
}

TEST_F(ValuesTest, AMultipliedValueClampsTheMultiplierAndThenTheResult) {
  FloatMultValue value(
      10, [](float mult) { return std::max(mult, 0.0F); }, [](float all) { return std::min(all, 20.0F); });
  const auto changes = Serializer::FromYaml<std::vector<std::shared_ptr<FloatMultChange>>>(
      "[!ChangeOnConstValue {_value: 2}, !ChangeMultiplier {_value: 0.5}]");
  for (const auto& change : changes) change->Apply(value);
  // (10 + 2) * 1.5 = 18; a second 0.5 would make 24, which the outer limit cuts to 20.
  EXPECT_EQ(value.Value(), 18);
  changes[1]->Apply(value);
  EXPECT_EQ(value.Value(), 20);
  // Five cancels against two applies push the multiplier to -0.5, which is clamped to 0 before
  // multiplying.
  for (int i = 0; i < 5; ++i) changes[1]->Cancel(value);
  EXPECT_EQ(value.Value(), 0);
}

TEST_F(ValuesTest, AnObservableReportsEveryWrite) {
  ObservableInt number(4);
  std::vector<int> seen;
  number.OnValueChange.Add(&log, [&](int value) { seen.push_back(value); });
  // Writing the value already held is still reported.
  number.SetValue(4);
  (number += 3) -= 1;
  EXPECT_THAT(seen, testing::ElementsAre(4, 7, 6));
}

}  // namespace
}  // namespace lk
