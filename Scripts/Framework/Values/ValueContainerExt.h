#pragma once

#include "Scripts/Framework/Values/ValueContainer.h"

namespace lk {

/// The data of a value that the creature's whole battle shares.
template <class TCreature, class TValue>
auto& GetGlobalValue(TCreature& creature, const TValue& value) {
  return creature.Battle()->PlayerValues().GetData(value);
}

}  // namespace lk
