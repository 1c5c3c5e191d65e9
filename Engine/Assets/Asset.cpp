/*
 * Resolves GUIDs to objects through the catalog and remembers what was found. Equal GUIDs share
 * one interned string, whose address stands for the asset in comparisons and hashes.
 */
#include "Engine/Assets/Asset.h"

#include <set>

#include "Engine/Assets/Catalog.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/TypeName.h"

namespace lk {
namespace {

/// Each GUID is kept once, so that references compare by address.
const std::string* Intern(std::string_view guid) {
  static Immortal<std::set<std::string, std::less<>>> guids;
  if (guid.empty()) return nullptr;
  const auto known = guids->find(guid);
  // A set never moves its elements, so the address stays good as more are added.
  return known != guids->end() ? &*known : &*guids->emplace(guid).first;
}

}  // namespace

AssetReference::AssetReference(std::string_view guid) : _guid(Intern(guid)) {}

AssetReference::AssetReference(const Object* asset, std::string_view guid) : _loaded(asset), _guid(Intern(guid)) {}

const std::string& AssetReference::Guid() const {
  static Immortal<std::string> none;
  return _guid ? *_guid : *none;
}

Object* AssetReference::Resolve(TypeFilter filter) const {
  Object* asset = Catalog::Find(Guid(), filter);
  // A failed search leaves this null, so the next use searches again.
  _loaded = asset;
  return asset;
}

void AssetReference::ThrowMissing(const std::type_info& type) const {
  throw EmptyReferenceError(_guid ? Format("the catalog has no {} '{}'", TypeName(type), *_guid)
                                  : Format("a reference to the asset {} is empty", TypeName(type)));
}

}  // namespace lk
