#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/OrderedMap.h"

namespace lk {

class ItemSettings;

/// What a match has gathered, in the order first gathered.
class Match3Result {
 public:
  const OrderedMap<Asset<ItemSettings>, int>& ResultItems() const { return _items; }
  void AddItem(const Asset<ItemSettings>& item, int count) { _items[item] = SaturatingAdd(_items[item], count); }

  /// Whether a turn was played, which uses up a part of the day.
  bool WasTurn() const { return _wasTurn; }
  void SetWasTurn(bool wasTurn) { _wasTurn = wasTurn; }

 private:
  OrderedMap<Asset<ItemSettings>, int> _items;
  bool _wasTurn = false;
};

}  // namespace lk
