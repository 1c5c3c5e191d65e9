#pragma once

#include <string>

#include "Engine/Core/Object.h"

namespace lk {

/// The base of whatever the catalog loads, other than templates: authored data, pictures, sounds and fonts.
/// An asset is shared and read-only, and lives until the application ends.
class DataAsset : public virtual Object {
 public:
  /// The file's name without folder and extension. Empty for an asset made in code.
  const std::string& Guid() const { return _guid; }
  void SetGuid(std::string guid) { _guid = std::move(guid); }

  std::string DebugName() const override { return _guid.empty() ? Object::DebugName() : _guid; }

 private:
  std::string _guid;
};

}  // namespace lk
