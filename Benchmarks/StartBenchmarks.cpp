/*
 * Measures the time from creating the game to the open main menu, once with the sample data and
 * once with many more assets and text lines laid over it.
 */
#include <benchmark/benchmark.h>

#include "Benchmarks/BenchGame.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Format.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"

namespace lk {

namespace {

/// Lays 10,000 more assets, and 50,000 more lines in each language, over the sample game.
void WriteLargeGame(const TemporaryFolder& folder) {
  for (int i = 0; i < 10'000; ++i) {
    // A hundred files go into each folder: item 1234 lands in Extra12.
    folder.Write(Format("Extra{}/extra.item_{}.yaml", i / 100, i), Format("!ItemSettings\n_name: extra_{}\n", i));
  }
  for (const char* language : {"english", "russian"}) {
    const std::string name = Format("text.{}.lines", language);
    // The file written below has the same name as the game's own, so it starts with that file's
    // lines and adds the extra ones.
    std::string lines = Files::Read(Paths::ReadOnlyData() / "Texts" / name);
    for (int i = 0; i < 50'000; ++i)
      lines += Format("extra_{0};Line {0} of a long story about a light on the moor.\n", i);
    folder.Write(name, lines);
  }
}

void Start(benchmark::State& state, bool isLarge) {
  const TemporaryFolder extra;
  if (isLarge) WriteLargeGame(extra);
  for (auto _ : state) {
    // Held in an optional so that reset can destroy the game while the timer is paused.
    std::optional<BenchGame> game(std::in_place);
    // For the small game this folder is empty, but mounting it keeps the steps the same in both
    // variants.
    Catalog::Mount(extra.Path());
    game->StartToMenu();
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}

BENCHMARK_CAPTURE(Start, sample, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Start, large, true)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace lk
