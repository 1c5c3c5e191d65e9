#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/GameSystems/Expeditions/Battle/BattleRandom.h"

namespace lk {

/// A seeded generator that counts its draws, so that a loaded run goes on exactly where the saved one stood.
class SavableRandom {
 public:
  struct Data {
    void Describe(Fields& fields) {
      fields("_seed", Seed);
      fields("_count", Count);
    }

    int Seed = 0;
    int Count = 0;
  };

  explicit SavableRandom(int seed) : _data{seed, 0}, _random(seed) {}

  int Next() { return Counted(_random.Next()); }
  /// From `min` up to, but without, `max`.
  int Next(int min, int max) { return Counted(_random.Next(min, max)); }

  /// An empty list gives the empty value and costs no draw.
  template <class T>
  T GetRandomOrDefault(const std::vector<T>& source) {
    return source.empty() ? T() : source[static_cast<size_t>(Next(0, static_cast<int>(source.size())))];
  }

  /// Draws a key for each item, in order, and gives the `count` items with the smallest keys, smallest first.
  template <std::ranges::input_range TRange>
  auto TakeRandom(const TRange& source, int count) {
    std::vector<std::ranges::range_value_t<TRange>> items(source.begin(), source.end());
    OrderByDraws(items, *this);
    items.resize(std::min(items.size(), static_cast<size_t>(std::max(count, 0))));
    return items;
  }

  Data Save() const { return _data; }

  void Load(Data data) {
    _data = {data.Seed, std::max(data.Count, 0)};
    _random = Random(_data.Seed);
    _random.Skip(static_cast<std::uint64_t>(_data.Count));
  }

 private:
  int Counted(int draw) {
    _data.Count = SaturatingAdd(_data.Count, 1);
    return draw;
  }

  Data _data;
  Random _random;
};

}  // namespace lk
