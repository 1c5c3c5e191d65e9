#pragma once

#include <string>

#include "Engine/Core/Bytes.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

/// What one location remembers: the record of each of its savable objects, by the object's GUID.
class RootSaveState {
 public:
  /// Empty when there is no record.
  Bytes GetState(const std::string& guid) const { return _subStates.ValueOr(guid); }
  void SetData(std::string guid, Bytes data) { _subStates.Set(std::move(guid), std::move(data)); }

  void Describe(Fields& fields) { fields("_subStates", _subStates); }

 private:
  OrderedMap<std::string, Bytes> _subStates;
};

}  // namespace lk
