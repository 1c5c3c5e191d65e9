#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Serialization/Fields.h"

namespace lk {

/// The untyped half of Asset: a GUID, which is cheap to copy and compare.
class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string_view guid);

  const std::string& Guid() const;
  /// Whether the reference names no asset at all. Unlike a test of the Asset, this loads nothing.
  bool IsEmpty() const { return !_guid && !_loaded; }
  bool IsLoaded() const { return static_cast<bool>(_loaded); }
  size_t Hash() const { return std::hash<const void*>()(Identity()); }

  bool operator==(const AssetReference& other) const { return Identity() == other.Identity(); }

 protected:
  AssetReference(const Object* asset, std::string_view guid);

  /// Loads the asset. `filter` picks a component when the asset is a template.
  Object* Resolve(TypeFilter filter) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  mutable Ref<const Object> _loaded;

 private:
  const void* Identity() const { return _guid ? static_cast<const void*>(_guid) : _loaded.Get(); }

  const std::string* _guid = nullptr;
};

/// A reference by GUID to an asset of the catalog, which loads when first used.
///
/// Like a Ref, it tests false when it names nothing, or nothing that is a T, and `->` then throws. A file with a
/// mistake in it throws DataError from any use. T must be complete only where the asset is used or described.
template <class T>
class Asset : public AssetReference {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  explicit Asset(std::string_view guid) : AssetReference(guid) {}
  template <class U>
    requires std::convertible_to<std::remove_const_t<U>*, T*>
  Asset(U* asset)
      : AssetReference(asset, asset ? GuidOf(*asset) : ""), _asset(const_cast<std::remove_const_t<U>*>(asset)) {}
  template <class U>
    requires std::convertible_to<std::remove_const_t<U>*, T*>
  Asset(U& asset) : Asset(&asset) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Asset(const Ref<U>& asset) : Asset(asset.Get()) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Asset(const Asset<U>& other) : AssetReference(other), _asset(other.IsLoaded() ? other.Get() : nullptr) {}

  /// The asset, or null.
  T* Get() const {
    if (!_loaded) _asset = IsEmpty() ? nullptr : dynamic_cast<T*>(Resolve(TypeFilter::Of<T>()));
    return _asset;
  }
  T* operator->() const {
    if (!Get()) ThrowMissing(typeid(T));
    return _asset;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }

  /// The same asset seen as a U; empty when it is none.
  template <class U>
  Asset<U> As() const {
    return dynamic_cast<U*>(Get());
  }

 private:
  static std::string_view GuidOf(const Object& asset) {
    const auto* data = dynamic_cast<const DataAsset*>(&asset);
    return data ? std::string_view(data->Guid()) : std::string_view();
  }

  mutable T* _asset = nullptr;
};

/// An object template by GUID, seen as its root SceneObject or as a component on that root. Instantiate copies it.
template <class T>
using Template = Asset<T>;

template <class T>
struct Codec<Asset<T>> {
  static void Read(Reader& reader, const Node& node, Asset<T>& value) {
    value = node.type == Node::Type::Link ? Asset<T>(dynamic_cast<T*>(node.link))
                                          : Asset<T>(reader.ResolveAsset(node, TypeFilter::Of<T>()));
  }
  static void Write(Node& node, Asset<T>& value) {
    if (value.Guid().empty() && value.IsLoaded()) {
      node.type = Node::Type::Link;
      node.link = value.Get();
    } else {
      detail::Encode(node, value.Guid());
    }
  }
};

}  // namespace lk

template <class T>
struct std::hash<lk::Asset<T>> {
  size_t operator()(const lk::Asset<T>& asset) const noexcept { return asset.Hash(); }
};
