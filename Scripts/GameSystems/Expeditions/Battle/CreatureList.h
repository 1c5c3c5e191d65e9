#pragma once

#include <algorithm>
#include <span>

#include "Scripts/Framework/Pools/CacheList.h"

namespace lk {

class CreatureModel;

// A battle keeps every creature, the fallen too, until it is cleared, so lists made for one call hold plain pointers.
using Creatures = std::span<CreatureModel* const>;
using CreatureList = CacheList<CreatureModel*>;

/// Each creature once, in the order of its first mention.
inline CreatureList Distinct(Creatures creatures) {
  CreatureList distinct;
  for (CreatureModel* creature : creatures) {
    if (std::ranges::find(distinct, creature) == distinct.end()) distinct.push_back(creature);
  }
  return distinct;
}

}  // namespace lk
