#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Cores/Resources/ItemSettings.h"

namespace lk {

class ILocalizationContainer;

/// An amount of one resource: a cost, a reward or what a new game starts with.
struct ResourceValue {
  /// The amount and the resource's name, each after a space.
  std::string GetLocDesc(const ILocalizationContainer& texts) const;

  void Describe(Fields& fields) {
    fields("Resource", Resource);
    fields("Value", Value);
    // An amount of nothing would load quietly and throw only when paid, halfway through a payout.
    fields.Require(!Resource.IsEmpty(), "names no Resource");
  }

  Asset<ItemSettings> Resource;
  /// A negative amount takes from the player where it is given, never below zero; a cost is never negative.
  int Value = 0;
};

/// The content check of a price: paying a negative amount would hand the resource over instead.
void CheckCost(const Fields& fields, std::string_view name, const std::vector<ResourceValue>& cost);

}  // namespace lk
