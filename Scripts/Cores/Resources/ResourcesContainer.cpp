/*
 * Keeps resource counts in a map keyed by asset GUID. Both gains and payments go through
 * ChangeResourceCount, which holds the balance within zero and the int maximum.
 */
#include "Scripts/Cores/Resources/ResourcesContainer.h"

#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Math.h"

namespace lk {

int ResourcesContainer::GetResourceCount(const Asset<ItemSettings>& kind) const {
  // Find adds no entry, so asking about a kind never held leaves the list of Resources unchanged.
  const SavableData* entry = _resourceStorage.Find(kind->AssetGUID());
  return entry ? entry->Count : 0;
}

void ResourcesContainer::ChangeResourceCount(const Asset<ItemSettings>& kind, int modValue) {
  // Creates the entry at zero on first use. It stays when the count falls back to zero.
  SavableData& entry = _resourceStorage[kind->AssetGUID()];
  // A reward may take, and it takes no more than the player holds: a balance below zero is a debt nobody can pay.
  entry = {kind, std::max(0, SaturatingAdd(entry.Count, modValue))};
}

void ResourcesContainer::DecreaseResourceCount(const ResourceValue& value) {
  // Paying 4 adds -4. With only 3 held the balance stops at 0 and nothing reports the shortfall,
  // hence the need to ask IsHasResources first.
  ChangeResourceCount(value.Resource, SaturatingSubtract(0, value.Value));
}

std::vector<ResourceValue> ResourcesContainer::Resources() const {
  std::vector<ResourceValue> resources;
  for (const auto& [guid, entry] : _resourceStorage) resources.push_back({entry.Settings, entry.Count});
  return resources;
}

Task<> ResourcesContainer::Load() {
  // Assets load one after another, and the loop stays inside the map across each wait, so no kind
  // may be added until the task ends.
  for (auto& [guid, entry] : _resourceStorage) entry.Settings = co_await Catalog::LoadAsync(entry.Settings);
}

void ResourcesContainer::Describe(Fields& fields) { fields("_resourceStorage", _resourceStorage); }

void ResourcesContainer::SavableData::Describe(Fields& fields) {
  // The stored names differ from the member names, so renaming a member must leave these strings
  // alone.
  fields("_reference", Settings);
  fields("_count", Count);
}

}  // namespace lk
