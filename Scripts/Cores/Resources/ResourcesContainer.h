#pragma once

#include <string>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Tasks/Task.h"
#include "Scripts/Cores/Resources/ResourceValue.h"

namespace lk {

/// The resource counts of one game, kept in its save. A count never goes below zero, and whoever pays asks
/// IsHasResources first.
class ResourcesContainer {
 public:
  int GetResourceCount(const Asset<ItemSettings>& kind) const;
  bool IsHasResources(const ResourceValue& value) const { return GetResourceCount(value.Resource) >= value.Value; }

  void ChangeResourceCount(const Asset<ItemSettings>& kind, int modValue);
  void ChangeResourceCount(const ResourceValue& value) { ChangeResourceCount(value.Resource, value.Value); }
  void DecreaseResourceCount(const ResourceValue& value);

  /// Every kind ever held, in the order first held, spent ones included.
  std::vector<ResourceValue> Resources() const;

  /// Fails when the asset of a stored kind is gone. The container must outlive the task.
  Task<> Load();

  void Describe(Fields& fields);

 private:
  struct SavableData {
    void Describe(Fields& fields);

    Asset<ItemSettings> Settings;
    int Count = 0;
  };

  OrderedMap<std::string, SavableData> _resourceStorage;
};

}  // namespace lk
