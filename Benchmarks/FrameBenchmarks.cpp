/*
 * Measures the time and the heap allocations of a frame on different screens. Each benchmark hands
 * Frame a function that takes a fresh game to its screen. Frame then lets the screen settle,
 * closes the tutorial panel, and only after that starts to measure.
 */
#include <benchmark/benchmark.h>

#include "Benchmarks/Allocations.h"
#include "Benchmarks/BenchGame.h"
#include "Scripts/Cores/Location/LocationManager.h"
#include "Scripts/Framework/UI/UIRoot.h"
#include "Scripts/UI/Tutorial/TutorialPanel.h"

namespace lk {

namespace {

void Frame(benchmark::State& state, void (*reachScreen)(BenchGame&)) {
  BenchGame game;
  reachScreen(game);
  game.Seconds(2);
  game.App()->GetPart<UIRoot>()->Close<TutorialPanel>();
  // Long enough for every idle animation and emitter to have gone round.
  game.Seconds(60);

  // The counter runs on from the start of the thread, so the difference leaves out everything the
  // set-up allocated. Allocations on other threads are not in it.
  const size_t before = AllocationsSoFar();
  for (auto _ : state) game.Frames();
  const auto allocations = static_cast<double>(AllocationsSoFar() - before);
  // The total is divided by the iterations: 500 allocations in 250 iterations are reported as 2.
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

void Menu(BenchGame& game) { game.StartToMenu(); }

void Location(BenchGame& game) {
  game.Launch("vault");
  game.Game()->GetPart<LocationManager>()->Swap("location.yard");
}

void Dialog(BenchGame& game) { game.Launch("dialog"); }

void Map(BenchGame& game) {
  game.Launch("expedition");
  game.Click("SetOut");
}

void Battle(BenchGame& game) { game.Launch("battle"); }

void Match3(BenchGame& game) { game.Launch("match3"); }

BENCHMARK_CAPTURE(Frame, menu, Menu)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, location, Location)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, dialog, Dialog)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, map, Map)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, battle, Battle)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame, match3, Match3)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace lk
