#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Tasks/Task.h"

namespace lk {

/// The listing of the read-only data folders, and the owner of every asset loaded from them.
///
/// A GUID is a file's name without folder and extension. It is only ever looked up in the listing, never joined to a
/// path. An asset loads when first needed and stays until Clear.
namespace Catalog {

/// Lists a folder. A folder mounted later lies over the earlier ones: its files replace those of the same GUID.
/// Two files of one GUID in the same folder are a DataError.
void Mount(const std::filesystem::path& folder);
/// Mount for the content check, which goes on where Mount would stop, with a line for each reason: two files of one
/// GUID (a line for each, naming the other; the first found is listed), and a folder that cannot be listed.
std::vector<std::string> MountNamingSlips(const std::filesystem::path& folder);
/// Forgets the folders and frees the assets, and stops keeping sources.
void Clear();

/// For the content check: from now on each YAML file keeps what it parsed to, so that it is parsed once for both the
/// catalog and Sources.
void KeepSources();
/// A YAML file as parsed; valid until Clear.
struct Source {
  std::filesystem::path path;
  /// The path as a writer knows it, from the mounted folder's own name on.
  std::string place;
  std::string guid;
  const Node& root;
};
/// Every listed YAML file that parses, by GUID; those not parsed yet are parsed now, and kept.
std::vector<Source> Sources();

bool Contains(std::string_view guid);
/// The extensions of the files that Mount lists, ".yaml" first.
std::vector<std::string> Extensions();
/// In alphabetical order.
std::vector<std::string> Guids(std::string_view prefix = {});

/// The asset, or for a template its root object or that root's component, that passes the filter; null when there is
/// none. Throws DataError when the file has a mistake.
Object* Find(std::string_view guid, TypeFilter filter);

/// Loads everything and follows every reference. Gives one line for each mistake.
std::vector<std::string> Validate();

/// Throws when the catalog has no such T.
template <class T>
T& Load(std::string_view guid) {
  return *Asset<T>(guid);
}

/// The awaitable load, whose task is the load's handle. Files are small and local, so it is done when it returns;
/// what it adds is that a failure reaches whoever awaits it rather than whoever started it.
template <class T>
Task<Asset<T>> LoadAsync(Asset<T> asset) {
  static_cast<void>(*asset);
  co_return asset;
}

/// Teaches the catalog a file type other than YAML, before main:
///
///   const Catalog::FileLoader kPictures(".png", &LoadSprite);
struct FileLoader {
  using Function = std::shared_ptr<DataAsset> (*)(const std::filesystem::path& file);

  FileLoader(std::string_view extension, Function load);
};

}  // namespace Catalog
}  // namespace lk
