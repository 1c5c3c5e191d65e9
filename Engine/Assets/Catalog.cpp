/*
 * Lists the files of mounted folders by GUID and loads each one when it is first asked for.
 * Mounting only records paths; `Find` leads through `LoadFile` and `ReadFile` to a parser or a
 * registered loader, and the result stays in the entry. All functions share one listing, and
 * reading a file can come back here for the templates it uses. File loaders must be registered
 * before a folder is mounted, since files with an unknown extension are passed over. `Validate`
 * loads everything and gathers the mistakes that single loads leave for later.
 */
#include "Engine/Assets/Catalog.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "Engine/Assets/AssetFileReader.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Immortal.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Serialization/Forms.h"

namespace lk::Catalog {
namespace {

constexpr std::string_view kAuthoredExtension = ".yaml";

struct Entry {
  /// The path as a writer knows it, from the mounted folder's own name on.
  std::string Source() const { return path.substr(sourceStart); }

  std::string path;
  // For the folder "/game/Content" this is 6, so "/game/Content/ui/a.yaml" is shown as
  // "Content/ui/a.yaml".
  size_t sourceStart = 0;
  // The number of the mount that listed the file. Mounts count from 1, so 0 marks an entry just
  // created.
  int mount = 0;
  // Set while the file is being read, to notice a template that leads back to itself.
  bool isLoading = false;
  // Null until the file has been read without an error.
  std::unique_ptr<AssetFile> file;
  /// Kept only for the content check.
  std::unique_ptr<Node> source;
};

// The maps keep their elements in place, so an `Entry&` stays good while other files load. The
// `std::less<>` allows searches by `string_view` without a copy.
struct Listing {
  std::map<std::string, Entry, std::less<>> entries;
  std::map<std::string, FileLoader::Function, std::less<>> loaders;
  int mounts = 0;
  bool keepsSources = false;
};

// Created on first call, so that a static `FileLoader` in any source file can register itself,
// whatever the order of initialization.
Listing& TheListing() {
  static Immortal<Listing> listing;
  return *listing;
}

// "a.b.yaml" gives ".yaml". Without a dot, `rfind` returns `npos`, which `min` cuts to the size,
// and the result is empty instead of an exception.
std::string_view ExtensionOf(std::string_view path) { return path.substr(std::min(path.rfind('.'), path.size())); }

Node Parse(const Entry& entry) {
  const std::ifstream stream(entry.path, std::ios::binary);
  if (!stream) {
    throw DataError(Format("{}:1: the file cannot be opened: {}", entry.Source(),
                           std::error_code(errno, std::generic_category()).message()));
  }
  std::ostringstream text;
  text << stream.rdbuf();
  return ParseYaml(text.view(), entry.Source());
}

// A parse that throws leaves `source` null, so the next call parses again and reports the same
// mistake.
const Node& ParseKept(Entry& entry) {
  if (!entry.source) entry.source = std::make_unique<Node>(Parse(entry));
  return *entry.source;
}

AssetFile ReadFile(const std::string& guid, Entry& entry) {
  if (const std::string_view extension = ExtensionOf(entry.path); extension != kAuthoredExtension) {
    // The search needs no check: `List` admits only extensions that are authored or have a loader,
    // and loaders are not removed.
    const std::shared_ptr<DataAsset> asset = TheListing().loaders.find(extension)->second(entry.path);
    asset->SetGuid(guid);
    return {.root = asset};
  }
  AssetFileReader reader(guid, entry.Source());
  if (entry.source || TheListing().keepsSources) return std::move(reader).Read(ParseKept(entry));
  return std::move(reader).Read(Parse(entry));
}

// Reads the file once and hands out the same result from then on. If reading throws, `file` stays
// null and the next use tries again.
const AssetFile& LoadFile(const std::string& guid, Entry& entry) {
  if (entry.file) return *entry.file;
  if (entry.isLoading) throw DataError(Format("{}: the template uses itself", entry.Source()));
  entry.isLoading = true;
  // Also runs when reading throws; otherwise the next attempt would wrongly report a template that
  // uses itself.
  const ScopeExit done([&] { entry.isLoading = false; });
  entry.file = std::make_unique<AssetFile>(ReadFile(guid, entry));
  return *entry.file;
}

/// Calls `visit` with each file under a folder, not following links to folders, and `unreadable` with each folder that
/// cannot be listed.
template <class Visit, class Unreadable>
void Walk(const std::filesystem::path& folder, const Visit& visit, const Unreadable& unreadable) {
  std::error_code error;
  for (auto item = std::filesystem::directory_iterator(folder, error); !error && item != end(item);
       item.increment(error)) {
    if (item->is_directory(error) && !item->is_symlink()) {
      Walk(item->path(), visit, unreadable);
    } else {
      visit(item->path());
    }
  }
  if (error) unreadable(folder, error);
}

/// Lists a folder, handing each file whose GUID an earlier file of the same folder has to `clash` with that entry, and
/// each folder that cannot be listed to `unreadable` with its path as a writer knows it.
template <class Clash, class Unreadable>
void List(const std::filesystem::path& folder, const Clash& clash, const Unreadable& unreadable) {
  Listing& listing = TheListing();
  const int mount = ++listing.mounts;
  const size_t sourceStart = folder.native().size() - folder.filename().native().size();
  const auto list = [&](const std::filesystem::path& file) {
    const std::string& path = file.native();
    std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    const std::string_view extension = ExtensionOf(name);
    if (extension != kAuthoredExtension && !listing.loaders.contains(extension)) return;
    name.remove_suffix(extension.size());

    Entry& entry = listing.entries[std::string(name)];
    // The same number means two files of this folder share a GUID. An entry from an earlier mount
    // is replaced instead, so of two folders that both hold "a.yaml" the one mounted later wins.
    if (entry.mount == mount) {
      clash(path.substr(sourceStart), name, entry);
      return;
    }
    entry = {.path = path, .sourceStart = sourceStart, .mount = mount};
  };
  Walk(folder, list, [&](const std::filesystem::path& unlisted, std::error_code error) {
    unreadable(unlisted, unlisted.native().substr(std::min(sourceStart, unlisted.native().size())), error);
  });
}

}  // namespace

FileLoader::FileLoader(std::string_view extension, Function load) { TheListing().loaders.emplace(extension, load); }

// Stops at the first problem by throwing; what was listed until then stays listed.
void Mount(const std::filesystem::path& folder) {
  List(
      folder,
      [](std::string_view place, std::string_view guid, const Entry& taken) {
        throw DataError(Format("{}: the GUID '{}' is taken by {}", place, guid, taken.Source()));
      },
      [](const std::filesystem::path& unlisted, std::string_view /*place*/, std::error_code error) {
        throw std::filesystem::filesystem_error("cannot list the folder", unlisted, error);
      });
}

// Mounts like `Mount` but carries on after a problem and returns all of them as text. The file
// listed first keeps the GUID.
std::vector<std::string> MountNamingSlips(const std::filesystem::path& folder) {
  std::vector<std::string> slips;
  List(
      folder,
      [&](std::string_view place, std::string_view guid, const Entry& taken) {
        const auto name = [&](std::string_view one, std::string_view other) {
          slips.push_back(
              Format("{}:1: the GUID '{}' is also that of {}: a GUID is the file's name without folder or "
                     "extension, so one of the two must be renamed or removed, or the game will not start",
                     one, guid, other));
        };
        // One message for each of the two files, so that the clash shows at both places.
        name(taken.Source(), place);
        name(place, taken.Source());
      },
      [&](const std::filesystem::path& /*unlisted*/, std::string_view place, std::error_code error) {
        slips.push_back(
            Format("{}: this folder cannot be read ({}), so nothing in it is checked, and the game would not "
                   "start",
                   place, error.message()));
      });
  return slips;
}

void Clear() {
  // The entries are moved out before they are destroyed, so an asset's destructor that calls the
  // catalog finds it already empty. Loaders stay registered.
  std::exchange(TheListing().entries, {}).clear();
  TheListing().keepsSources = false;
}

void KeepSources() { TheListing().keepsSources = true; }

// Parses files that have no kept source yet, whether or not they were loaded before, and keeps the
// result.
std::vector<Source> Sources() {
  std::vector<Source> sources;
  for (auto& [guid, entry] : TheListing().entries) {
    if (ExtensionOf(entry.path) != kAuthoredExtension) continue;
    try {
      sources.push_back({entry.path, entry.Source(), guid, ParseKept(entry)});
    } catch (const DataError&) {
      // Named when the catalog is validated.
    }
  }
  return sources;
}

// Knows files only: a nested GUID such as "dialog.main/ok" must be cut at the slash first.
bool Contains(std::string_view guid) { return TheListing().entries.contains(guid); }

std::vector<std::string> Extensions() {
  std::vector<std::string> extensions{std::string(kAuthoredExtension)};
  for (const auto& [extension, load] : TheListing().loaders) extensions.push_back(extension);
  return extensions;
}

std::vector<std::string> Guids(std::string_view prefix) {
  const auto& entries = TheListing().entries;
  std::vector<std::string> guids;
  // The map is sorted, so the GUIDs with this prefix lie side by side. An empty prefix gives them
  // all.
  for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix); ++entry) {
    guids.push_back(entry->first);
  }
  return guids;
}

// For "dialog.main/ok" the file is "dialog.main", and the full GUID is then looked up among its
// nested assets. Null means that nothing of that name passes the filter, while a mistake in the
// file throws.
Object* Find(std::string_view guid, TypeFilter filter) {
  const auto entry = TheListing().entries.find(guid.substr(0, guid.find('/')));
  if (entry == TheListing().entries.end()) return nullptr;
  const AssetFile& file = LoadFile(entry->first, entry->second);
  if (guid == entry->first) return MatchOn(*file.root, filter);
  const auto nested = file.nested.find(guid);
  return nested == file.nested.end() ? nullptr : MatchOn(*nested->second, filter);
}

std::vector<std::string> Validate() {
  OrderedSet<std::string> mistakes;
  // A broken file that another one leads to throws again there, with the same line, which the set keeps once.
  const auto note = [&](const auto& test) {
    try {
      test();
    } catch (const std::exception& error) {
      mistakes.Add(error.what());
    }
  };
  for (auto& [guid, entry] : TheListing().entries) {
    // A file that cannot be loaded ends the work on its own entry only, and the loop goes on.
    note([&] {
      const AssetFile& file = LoadFile(guid, entry);
      for (const auto& [target, filter, line] : file.references) {
        if (Find(target, filter)) continue;
        mistakes.Add(Format("{}:{}: \"{}\" is no {}", entry.Source(), line, target, TypeName(*filter.type)));
      }
      for (const auto& [field, test, line] : file.checks) {
        // Each check gets its own `note`, so one that throws does not keep the next from running.
        note([&] {
          if (const std::string problem = test(*file.root); !problem.empty()) {
            const std::string place = field.empty() ? "" : field + ": ";
            mistakes.Add(Format("{}:{}: {}{}", entry.Source(), line, place, problem));
          }
        });
      }
    });
  }
  return {mistakes.begin(), mistakes.end()};
}

}  // namespace lk::Catalog
