#pragma once

#include <memory>

#include "Engine/Core/OrderedMap.h"
#include "Scripts/Framework/Values/ScriptableValues.h"

namespace lk {

/// One owner's data for the value assets it has touched. Data is made on first use and stays where it is for as long
/// as the container lives.
class ValueContainer {
 public:
  template <class TData>
  TData& GetData(const ScriptableValue<TData>& value) {
    return value.GetData(*this);
  }

  /// Throws for an empty reference.
  template <class TValue>
  auto& GetData(const Asset<TValue>& value) {
    return value->GetData(*this);
  }

 private:
  friend class AScriptableValue;

  /// The catalog holds one object for each GUID, so the object's handle is as good a key and far cheaper to compare.
  OrderedMap<Handle, std::unique_ptr<ValueData>> _dataCache;
};

}  // namespace lk
