#include <benchmark/benchmark.h>

#include "Benchmarks/Allocations.h"
#include "Benchmarks/BenchGame.h"
#include "Scripts/Cores/Location/LocationManager.h"

namespace lk {

namespace {

void Frame(benchmark::State& state, void (*reachScreen)(BenchGame&)) {
  BenchGame game;
  reachScreen(game);
  // Long enough for every idle animation and emitter to have gone round.
  game.Seconds(60);

  const size_t before = AllocationsSoFar();
  for (auto _ : state) game.Frames();
  const auto allocations = static_cast<double>(AllocationsSoFar() - before);
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

void Menu(BenchGame& game) { game.StartToMenu(); }

BENCHMARK_CAPTURE(Frame, menu, Menu)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace lk
