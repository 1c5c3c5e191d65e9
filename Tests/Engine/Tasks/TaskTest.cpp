/*
 * Runs coroutines through the engine's frame loop and checks when they resume, fail, are cancelled
 * and are torn down. The helper coroutines wait on game time, on frames or on another task, and
 * several write to a trail that the test owns, so the entries and their order tell what ran. Time
 * passes where a test asks for frames or seconds.
 */
#include "Engine/Core/ScopeExit.h"
#include "Engine/Platform/MainLoop.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Waits.h"
#include "Tests/Support/AllocationCounter.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

using Tasks = EngineTest;
using Trail = std::vector<std::string>;
using testing::ElementsAre;

Task<int> After(float seconds, int value, CancellationToken token = {}) {
  co_await Delay(seconds, token);
  co_return value;
}

Task<> Sum(int* sum) { *sum = co_await After(0.1F, 1) + co_await After(0.1F, 2); }

Task<> Failing(float seconds, std::string message) {
  co_await Delay(seconds);
  throw std::runtime_error(message);
}

Task<> Forever(Trail* trail, CancellationToken token = {}) {
  // Writes when the coroutine's frame unwinds, which is the one way out of the endless loop below.
  const ScopeExit unwound([trail] { trail->emplace_back("unwound"); });
  while (true) co_await NextFrame(token);
}

Task<> Awaiting(Task<> inner, Trail* trail) {
  // A failed or cancelled inner task leaves the coroutine here, so "resumed" is written after
  // success alone.
  co_await inner;
  trail->emplace_back("resumed");
}

struct Flow : Component {
  Task<> DestroySelfAndGoOn(Trail* trail) {
    Owner().Destroy();
    co_await Delay(0.1F);
    trail->push_back(message);
  }
  std::string message = "the fader is lifted all the same";
};

TEST_F(Tasks, RunOnGameTime) {
  int sum = 0;
  const Task<> task = Sum(&sum);
  // The two waits run one after the other, 0.2 seconds in total: at 0.15 one is still pending, at
  // 0.25 both are over and the sum is 1 + 2.
  RunSeconds(0.15F);
  EXPECT_FALSE(task.IsDone());
  RunSeconds(0.1F);
  EXPECT_EQ(sum, 3);
}

TEST_F(Tasks, AForgottenErrorIsLoggedAndACancellationIsNot) {
  Trail trail;
  CancellationSource source;
  Awaiting(Failing(0, "lost"), &trail).Forget();
  Awaiting(Forever(&trail, source.Token()), &trail).Forget();
  const Task<int> nextRound = After(0, 1, source.Restart());
  RunFrames();
  // Taking the entry also removes it, so the empty log below proves that the cancellation left
  // nothing.
  EXPECT_EQ(log.Take("lost"), 1);
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_THAT(trail, ElementsAre("unwound"));
  EXPECT_EQ(nextRound.Result(), 1);
}

TEST_F(Tasks, WhenAllWaitsForTheSlowestAndLosesNoError) {
  const Task<> all = WhenAll({Failing(0.1F, "first"), Failing(0.3F, "second")});
  RunSeconds(0.2F);
  // The first task has failed at 0.1 seconds, yet the whole waits for the second, due at 0.3.
  EXPECT_FALSE(all.IsDone());
  RunSeconds(0.2F);
  EXPECT_THAT([&] { all.Result(); }, testing::ThrowsMessage<std::runtime_error>("first"));
  EXPECT_EQ(log.Take("second"), 1);
}

TEST_F(Tasks, AFlowOutlivesItsDestroyedOwnerButARoutineDoesNot) {
  Trail trail;
  const Ref<Flow> flow = SceneObject::Create("Flow")->AddComponent<Flow>();
  // The message is read 0.1 seconds after Destroy, so the component's memory must last until the
  // coroutine ends, and no longer.
  const std::weak_ptr<Object> memory = flow->weak_from_this();
  Forever(&trail, flow->DestroyToken()).Forget();
  flow->DestroySelfAndGoOn(&trail).Forget();
  EXPECT_FALSE(flow);
  RunSeconds(0.2F);
  EXPECT_THAT(trail, ElementsAre("unwound", "the fader is lifted all the same"));
  EXPECT_TRUE(memory.expired());
}

TEST_F(Tasks, ASourceResumesItsWaitersOnce) {
  Trail trail;
  const TaskSource<> source;
  Awaiting(source.GetTask(), &trail).Forget();
  source.Complete();
  source.Cancel();
  Awaiting(source.GetTask(), &trail).Forget();
  EXPECT_THAT(trail, ElementsAre("resumed", "resumed"));
}

TEST_F(Tasks, WaitingAllocatesNothingAndEndsUnresumedAtExit) {
  Trail trail;
  const TaskSource<> source;
  Awaiting(Forever(&trail), &trail).Forget();
  Awaiting(source.GetTask(), &trail).Forget();
  RunFrames(2);
  // Counting starts after two frames, so what the tasks allocate when they start is left out.
  const AllocationCounter allocations;
  RunFrames(10);
  EXPECT_EQ(allocations.Count(), 0);

  MainLoop::Shutdown();
  source.Complete();
  EXPECT_THAT(trail, ElementsAre("unwound"));
}

}  // namespace
}  // namespace lk
