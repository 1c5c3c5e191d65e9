/*
 * Checks which registered members tick in a frame, and in what order, as the game state changes.
 * Each ticker appends its letter to a shared string, and Frame runs one tick and empties that
 * string, so its result holds the calls of a single frame. Members may also throw or alter the
 * registry while it is ticking.
 */
#include "Scripts/Cores/Updatable/UpdateCore.h"

#include "Engine/Core/Callback.h"
#include "Engine/Physics/Physics.h"
#include "Tests/Support/AllocationCounter.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

using UpdateCoreTest = EngineTest;

std::string ticks;

struct Ticker final : IUpdatable {
  Ticker(char name, TickOrder order) : name(name), order(order) {}

  TickOrder GetTickOrder() const override { return order; }
  void Tick(float /*delta*/) override {
    ticks += name;
    onTick();
  }

  char name;
  TickOrder order;
  // May stay empty: a ticker without a reaction still calls it on each tick and goes on ticking.
  Callback<void()> onTick;
};

std::string Frame() {
  UpdateCore::Tick(0.1F);
  return std::exchange(ticks, "");
}

TEST_F(UpdateCoreTest, TheStateChoosesTheGroupsAndAWarmFrameAllocatesNothing) {
  Ticker camera('c', TickOrder::Camera);
  Ticker interface('u', TickOrder::UI);
  Ticker input('i', TickOrder::InputHandler);
  // Input is added twice but ticks once, and the group decides the order, not the order of adding.
  for (Ticker* ticker : {&camera, &interface, &input, &input}) UpdateCore::Add(ticker);
  EXPECT_EQ(Frame(), "");

  using enum GameState;
  for (const auto& [state, expected] : {std::pair{Loading, "i"}, {UI, "iu"}, {None, ""}, {RegularGameplay, "iuc"}}) {
    UpdateCore::ChangeGameState(state);
    EXPECT_EQ(Frame(), expected);
    EXPECT_EQ(Physics::GetSimulationMode() == SimulationMode::FixedStep, state == RegularGameplay);
  }
  const AllocationCounter allocations;
  Frame();
  EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(UpdateCoreTest, AFrameFinishesAsItBeganAndDropsAFailingMember) {
  Ticker meddler('m', TickOrder::UI);
  Ticker removed('r', TickOrder::UI);
  Ticker added('a', TickOrder::UI);
  Ticker camera('c', TickOrder::Camera);
  auto destroyed = std::make_unique<Ticker>('d', TickOrder::UI);
  meddler.onTick = [&] {
    UpdateCore::Remove(removed);
    UpdateCore::Add(added);
    UpdateCore::ChangeGameState(GameState::UI);
    destroyed.reset();
    throw std::runtime_error("broken tick");
  };
  for (Ticker* ticker : {&meddler, &removed, destroyed.get(), &camera}) UpdateCore::Add(ticker);
  UpdateCore::ChangeGameState(GameState::RegularGameplay);

  // The removed r still ticks and c keeps its turn despite the new state, while the destroyed d is
  // skipped and a waits a frame.
  EXPECT_EQ(Frame(), "mrc");
  EXPECT_EQ(log.Take("broken tick"), 1);
  // m is gone because it threw, and the UI state leaves c out.
  EXPECT_EQ(Frame(), "a");
}

}  // namespace
}  // namespace lk
