/*
 * Times one automatic battle per iteration, with the same party and enemy list but a new seed for
 * each fight, and reports the average number of cards used.
 */
#include <benchmark/benchmark.h>

#include "Engine/Assets/Catalog.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Serialization/Serializer.h"
#include "Tests/Support/AutoBattle.h"

namespace lk {

namespace {

void Battle(benchmark::State& state) {
  Catalog::Mount(Paths::ReadOnlyData());
  {
    const auto settings = Serializer::FromYaml<ExpeditionBattleSettings>(
        "_enemies: [creature.reed_stalker, creature.bogling, creature.wisp]");
    AutoBattle run({"creature.keeper", "creature.mira", "creature.bram"}, {});
    run.player.Stats.EnemyHealthMod = 0.7F;
    // The first fight has seed 1, the next 2 and so on, so runs of equal length use the same
    // seeds.
    for (int seed = 0; auto _ : state) {
      ++seed;
      benchmark::DoNotOptimize(run.Fight(settings, seed, AutoBattle::Careless(seed)));
    }
    state.counters["card_uses"] = benchmark::Counter(run.CardUses(), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
  }
  // The inner block has ended, so the settings and the battle are destroyed before the catalog is
  // cleared.
  Catalog::Clear();
}

BENCHMARK(Battle)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace lk
