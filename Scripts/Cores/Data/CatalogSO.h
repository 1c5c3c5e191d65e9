#pragma once

#include <string>

#include "Engine/Assets/Asset.h"

namespace lk {

/// An authored definition, shared and never changed by the game. Its GUID is its identity in saves and in comparisons.
class CatalogSO : public DataAsset {
 public:
  const std::string& AssetGUID() const { return Guid(); }
  AssetReference Reference() const { return AssetReference(Guid()); }

  /// An asset that was made in code has no GUID and equals only itself.
  bool Equals(const CatalogSO* other) const { return other == this || (other && HasGuid(other->Guid())); }
  bool Equals(const CatalogSO& other) const { return Equals(&other); }
  bool Equals(const AssetReference& other) const { return other == Asset<CatalogSO>(this); }

 private:
  bool HasGuid(const std::string& guid) const { return !guid.empty() && guid == Guid(); }
};

}  // namespace lk
