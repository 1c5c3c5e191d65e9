#pragma once

#include <string>

#include "Scripts/Cores/Game/MyException.h"
#include "Scripts/Cores/Save/SaveUtility.h"
#include "Scripts/Location/LocationObject.h"
#include "Scripts/Location/RootSaveState.h"

namespace lk {

class DataError;

/// A location object that keeps one record in its location's saved state, under a GUID unique within the location.
class ASavableObject : public LocationObject, public IHaveGuid {
 public:
  const std::string& Guid() const { return _guid; }
  void SetGuid(std::string guidValue) override { _guid = std::move(guidValue); }

  /// Runs before the object is enabled, and in a vault room even before it is woken.
  virtual void LoadState(const RootSaveState& rootSave) = 0;
  virtual void SaveDataTo(RootSaveState& rootSave) const = 0;

  void Describe(Fields& fields) override { fields("_guid", _guid); }

 private:
  std::string _guid;
};

/// The base of the records of location objects.
struct ObjectData {};

/// A savable object whose record is a `T`. Without a record, or with a damaged one, it stays as authored.
template <std::derived_from<ObjectData> T>
class SavableObject : public ASavableObject {
 public:
  void LoadState(const RootSaveState& rootSave) final {
    const Bytes record = rootSave.GetState(Guid());
    if (record.empty()) return;
    try {
      LoadFromData(SaveUtility::Deserialize<T>(record));
    } catch (const DataError& error) {
      MyException::HandledException(error, this);
    }
  }

  void SaveDataTo(RootSaveState& rootSave) const final {
    T data;
    FillDataToSave(data);
    rootSave.SetData(Guid(), SaveUtility::Serialize(data));
  }

 protected:
  virtual void LoadFromData(const T& data) = 0;
  virtual void FillDataToSave(T& data) const = 0;
};

}  // namespace lk
