/*
 * Checks in which order VisualCore plays its queued nodes, using steps that write a letter to a
 * shared trace. A small letter marks a start and a capital an end, so the trace shows overlap,
 * failure and interruption at once.
 */
#include "Engine/Tasks/Waits.h"
#include "Scripts/GameSystems/Expeditions/Visual/NodesGroup.h"
#include "Scripts/GameSystems/Expeditions/Visual/VisualCore.h"
#include "Tests/Support/EngineTest.h"

namespace lk {

namespace {

/// Writes its name when it starts and the name in capitals when it ends. "x" fails, and "s" ignores its token.
class Step final : public IVisualNode {
 public:
  Step(std::string& trace, char name, int frames = 1) : _trace(trace), _name(name), _frames(frames) {}

  Task<> Execute(Ref<VisualCore> /*core*/, CancellationToken token) override {
    // Execute is no coroutine, so this is thrown straight from the call, before there is a task to
    // await.
    if (_name == 'x') throw std::runtime_error("broken step");
    return Run(_name == 's' ? CancellationToken() : token);
  }

 private:
  Task<> Run(CancellationToken token) {
    _trace += _name;
    // Cancelling the token ends the wait with an exception, so an interrupted step never writes
    // its capital.
    for (int frame = 0; frame < _frames; ++frame) co_await NextFrame(token);
    _trace += static_cast<char>(std::toupper(_name));
  }

  std::string& _trace;
  char _name;
  int _frames;
};

class VisualCoreTest : public EngineTest {
 protected:
  std::string trace;
  std::shared_ptr<VisualCore> core = std::make_shared<VisualCore>();
};

TEST_F(VisualCoreTest, StepsWaitForEnableAndOutliveAFailure) {
  for (const char name : {'a', 'x', 'b'}) core->Push<Step>(trace, name);
  EXPECT_TRUE(trace.empty() && !core->AllDone());
  core->Enable();
  // The first step starts inside Enable, before any frame has run.
  EXPECT_TRUE(trace == "a" && !core->AllDone());
  RunFrames(5);
  EXPECT_EQ(trace, "aAbB");
  EXPECT_TRUE(core->AllDone());
  EXPECT_EQ(log.Take("broken step"), 1);
}

TEST_F(VisualCoreTest, GroupsAndLayersPlayTogetherUntilTheSlowestEnds) {
  core->Enable();
  const auto group = NodesGroup::Get();
  group->Append<Step>(trace, 'a', 3);
  group->Append<Step>(trace, 'b');
  group->Join<Step>(trace, 'x');
  group->Join<Step>(trace, 'c');
  group->Connect(*core);
  {
    const NodeLayerCreator outer(*core);
    core->Push<Step>(trace, 'd', 2);
    const NodeLayerCreator inner(*core);
    core->Push<Step>(trace, 'e');
  }
  RunFrames(10);
  // Joined steps start with the group's first step, not with the last appended one: c ends while a
  // still runs, and b follows a. Then d and e of the nested layers play together, and e, being
  // shorter, ends first.
  EXPECT_EQ(trace, "acCAbBdeED");
  EXPECT_EQ(log.Take("broken step"), 1);
}

TEST_F(VisualCoreTest, OnlyOneLoopPlaysAfterARestart) {
  // Step a stops at Disable, while s ignores it and still writes S during c. Even then the old
  // loop must not go on to b.
  for (const auto& [interrupted, expected] : {std::pair('a', "acCdD"), std::pair('s', "scSCdD")}) {
    trace.clear();
    core->Enable();
    core->Push<Step>(trace, interrupted, 2);
    core->Push<Step>(trace, 'b');
    core->Disable();
    core->Enable();
    core->Push<Step>(trace, 'c', 5);
    core->Push<Step>(trace, 'd');
    RunFrames(10);
    EXPECT_EQ(trace, expected);
  }
}

}  // namespace

}  // namespace lk
