#pragma once

#include <string>
#include <string_view>

#include "Scripts/Cores/Data/CatalogSO.h"
#include "Scripts/Cores/Data/SaveExtensions.h"

namespace lk {

/// What a save remembers about one asset. Only the GUID is stored; `Load` finds the asset again. Share-own a state, and
/// call this `Describe` first from the override that adds its fields.
template <class T>
class AssetState : public virtual Object {
 public:
  AssetState() = default;
  explicit AssetState(Asset<T> asset) : _assetRef(asset), _asset(asset) {}
  explicit AssetState(std::string_view assetGuid) : _assetRef(assetGuid) {}

  /// Empty in a state that was read or made from a GUID, until `Load` has run, and when the asset no longer exists.
  const Asset<T>& GetAsset() const { return _asset; }
  const std::string& AssetGUID() const { return _assetRef.Guid(); }

  virtual Task<> Load() { _asset = co_await SaveExtensions::GetAssetAsync(_assetRef); }

  void Describe(Fields& fields) override { fields("_assetRef", _assetRef); }

 private:
  Asset<T> _assetRef;
  Asset<T> _asset;
};

}  // namespace lk
