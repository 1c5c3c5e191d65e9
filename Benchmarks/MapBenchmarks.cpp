/*
 * Measures how the loading of an expedition map grows with its size. A layered map is written as
 * YAML into a temporary folder, mounted, instantiated and added to a running game, and then loaded
 * again in each iteration.
 */
#include <benchmark/benchmark.h>

#include "Benchmarks/BenchGame.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Format.h"
#include "Engine/Scene/Instantiate.h"
#include "Scripts/GameSystems/Expeditions/ExpeditionsCore.h"
#include "Scripts/GameSystems/Expeditions/Map/ExpeditionMapRoot.h"

namespace lk {

namespace {

/// Layers of three points, each linked to all three of the next.
std::string LayeredMap(int layers) {
  // Doubled braces come out as single ones in the YAML. The last layer gets an empty list of next
  // points, which ends the map.
  const auto point = [layers](const std::string& name, int next) {
    return Format(
        "  - {{Name: {0}, Use: map.point, ExpeditionPoint: {{_pointGuid: {0}, _nextPoints: [{1}],"
        " _eventVariants: [!TextEvent {{_event: event.well}}]}}}}\n",
        name, next < layers ? Format("A{0}, B{0}, C{0}", next) : "");
  };
  std::string yaml = "!Template\nExpeditionMapRoot: {_startPoint: Start}\nChildren:\n" + point("Start", 0);
  // With two layers, Start leads to A0, B0 and C0, each of these to A1, B1 and C1, and those to
  // nothing. That makes 3 * layers + 1 points, so 31 for the argument 10.
  for (int layer = 0; layer < layers; ++layer) {
    for (const char column : {'A', 'B', 'C'}) yaml += point(Format("{}{}", column, layer), layer + 1);
  }
  return yaml;
}

void Map(benchmark::State& state) {
  // Declared before the game, so it is destroyed after it.
  const TemporaryFolder folder;
  folder.Write("layered_map.yaml", LayeredMap(static_cast<int>(state.range(0))));
  BenchGame game;
  Catalog::Mount(folder.Path());
  game.Launch("vault");
  const Ref<ExpeditionMapRoot> map = Instantiate(Catalog::Load<ExpeditionMapRoot>("layered_map"));
  game.Game()->GetPart<ExpeditionsCore>()->Add(map);

  for (int seed = 0; auto _ : state) map->Load({._completedPoints = {"B0"}, ._generationSeed = ++seed});
}

BENCHMARK(Map)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace lk
