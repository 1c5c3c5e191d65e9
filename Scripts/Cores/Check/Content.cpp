/*
 * Gathers what the checks read into one Content: the catalog's sources under the assets folder,
 * each language's tables and the special words. The catalog must be mounted before Load, which
 * takes both sources and words from it. PackOf and PackHolding serve the messages, leading from a
 * place or a key to the pack concerned.
 */
#include "Scripts/Cores/Check/Content.h"

#include <algorithm>

#include "Engine/Core/Format.h"
#include "Engine/Platform/Files.h"
#include "Scripts/Cores/Data/LocalizableSO.h"
#include "Scripts/Cores/Save/SpecialWordsCollection.h"

namespace lk::ContentCheck {
namespace {

constexpr std::string_view kFallbackLanguage = "english";

/// Reads a language folder's packs as LocalizationPack::FromFolder does, keeping the place of each line.
Language ReadLanguage(const std::filesystem::path& assets, const std::filesystem::path& folder) {
  Language language{.name = folder.filename(), .texts = LocalizationPack::FromFolder(folder), .lines = {}};
  for (const auto& file : Files::ListFiles(folder)) {
    if (file.extension() != ".csv") continue;
    // Taken relative to the parent, so that a place starts with the assets folder's own name.
    const std::string place = file.lexically_relative(assets.parent_path());
    const std::string text = Files::Read(file);
    LocalizationPack::ForEachLine(text, [&](const LocalizationPack::Line& line) {
      if (!line.isEntry) return;
      language.lines.push_back({.key = std::string(line.key),
                                .text = std::string(line.escapedText),
                                .place = Format("{}:{}", place, line.index + 1),
                                .pack = file.filename()});
    });
  }
  return language;
}

bool IsWithin(const std::filesystem::path& file, const std::filesystem::path& folder) {
  const std::string relative = file.lexically_relative(folder);
  // For the folder "/game/Assets", "/game/Assets/a.yaml" gives "a.yaml" and is within, while
  // "/game/Other/b.yaml" gives "../Other/b.yaml" and is not. An empty result means that no
  // relative path exists.
  return !relative.empty() && !relative.starts_with("..");
}

std::vector<std::string> SpecialWordsOfCatalog() {
  std::vector<std::string> words;
  for (const std::string& guid : Catalog::Guids()) {
    try {
      const auto* collection =
          dynamic_cast<const SpecialWordsCollection*>(Catalog::Find(guid, TypeFilter::Of<SpecialWordsCollection>()));
      // The cast gives null for an asset of another kind, which is passed over.
      if (collection) std::ranges::copy(collection->SpecialWords(), std::back_inserter(words));
    } catch (const DataError&) {
      // Named by the catalog's own check.
    }
  }
  return words;
}

}  // namespace

std::string Language::PackHolding(std::string_view key) const {
  // Where several lines share a key, the first one read decides the pack.
  const auto line = std::ranges::find(lines, key, &TextLine::key);
  return line == lines.end() ? "" : line->pack;
}

Content Content::Load(const std::filesystem::path& assets) {
  Content content{.assets = assets, .sources = {}, .languages = {}, .specialWords = {}};
  for (Catalog::Source& source : Catalog::Sources()) {
    if (IsWithin(source.path, assets)) content.sources.push_back(std::move(source));
  }
  for (const auto& folder : Files::ListFolders(assets / "Localization")) {
    content.languages.push_back(ReadLanguage(assets, folder));
  }
  content.specialWords = SpecialWordsOfCatalog();
  return content;
}

const Language* Content::English() const {
  const auto english = std::ranges::find(languages, kFallbackLanguage, &Language::name);
  // Points into languages, so it holds only as long as that vector is left unchanged.
  return english == languages.end() ? nullptr : &*english;
}

std::string PackOf(std::string_view place) {
  // The GUID is the file name without its last extension: "Assets/Story/dialog.finn.yaml:12" is
  // cut at the colon and gives "dialog.finn".
  const std::string guid = std::filesystem::path(place.substr(0, place.find(':'))).stem();
  try {
    const auto* packed = dynamic_cast<const ILocalizePacked*>(Catalog::Find(guid, TypeFilter::Of<ILocalizePacked>()));
    return packed ? std::string(packed->LocalizationPackName()) : "";
  } catch (const DataError&) {
    return "";
  }
}

}  // namespace lk::ContentCheck
