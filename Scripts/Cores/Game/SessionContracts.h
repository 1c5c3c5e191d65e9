#pragma once

#include <string>

#include "Engine/Core/Bytes.h"
#include "Engine/Serialization/Node.h"
#include "Engine/Tasks/Task.h"

namespace lk {

/// A session part whose state is stored inside the save.
class ISavable : public virtual Object {
 public:
  /// The key of its record in the save.
  virtual std::string Guid() const = 0;
  /// The record to store, as `Serializer::ToNode` gives it.
  virtual Node GetDataObject() = 0;
  /// `data` is the record's binary form, and empty when the save holds none.
  virtual Task<> LoadData(Bytes data) = 0;
};

/// A session part that must finish loading before a save is applied.
class IPreload : public virtual Object {
 public:
  virtual Task<> Preload() = 0;
};

/// A session part that is told about each new day.
class IDayDependenceCore : public virtual Object {
 public:
  virtual void OnNewDay(int dayNum) = 0;
};

}  // namespace lk
