/*
 * Looks texts up in the selected language first and in English second, and describes language
 * folders on disk. A change of language runs from ChangeLocalization through OnLocalizationChanged
 * to ReadPack, which finds the language's entry in _mobileLocs and parses its lines into a new
 * pack. The English pack is parsed at its first use and then kept, and it also serves as the
 * selected pack when English is chosen.
 */
#include "Scripts/Cores/Localization/LocCash.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/TextFile.h"
#include "Engine/Serialization/Serializer.h"

namespace lk {
namespace {

std::optional<AvailableLoc> ReadMeta(const LocCash::Path& file) {
  try {
    if (Files::IsFile(file)) return Serializer::FromJson<AvailableLoc>(Files::Read(file));
  } catch (const DataError& error) {
    Log::Warning(Format("{}: {}", file.string(), error.what()));
  }
  return std::nullopt;
}

}  // namespace

std::string LocCash::GetLoc(std::string_view key) const {
  if (key.empty()) return {};
  if (_pack) {
    // The pack returns the key itself on a miss, so a text that equals its key also counts as
    // missing and goes on to English.
    if (std::string text = _pack->GetLoc(key); text != key) return text;
  }
  return DefaultPack().GetLoc(key);
}

void LocCash::ChangeLocalization(const std::string& newValue) {
  // The check comes before the assignment, so an unknown id leaves both _selectedLoc and the
  // loaded pack as they were.
  if (std::ranges::find(_availLoc, newValue, &AvailableLoc::LocId) == _availLoc.end()) return;
  _selectedLoc = newValue;
  OnLocalizationChanged();
}

void LocCash::OnLocalizationChanged() {
  _pack = _selectedLoc == kEngLangFolder ? GetDefaultLocPack() : ReadPack(_selectedLoc);
}

const LocCash::SharedPack& LocCash::GetDefaultLocPack() const {
  if (!_defaultPack) _defaultPack = ReadPack(kEngLangFolder);
  return _defaultPack;
}

std::vector<std::string> LocCash::AvailLocs() const {
  std::vector<std::string> ids;
  std::ranges::transform(_availLoc, std::back_inserter(ids), &AvailableLoc::LocId);
  return ids;
}

LocCash::Path LocCash::Folder() { return Paths::ReadOnlyData() / kFolderName; }

std::vector<LocCash::Path> LocCash::GetLocalizationFolders() { return Files::ListFolders(Folder()); }

std::vector<LocCash::Path> LocCash::LangFilesInFolder(const Path& folder) {
  std::vector<Path> files = Files::ListFilesRecursively(folder);
  std::erase_if(files, [](const Path& file) { return file.extension() != ".csv"; });
  return files;
}

std::optional<AvailableLoc> LocCash::GetData(const Path& folderPath) const {
  const std::string id = folderPath.filename();
  // The name is empty when the path ends in a separator, as "Localization/english/" does.
  if (id.empty()) return std::nullopt;
  std::optional<AvailableLoc> language = ReadMeta(folderPath / AvailableLoc::kMetaFile);
  if (!language) language.emplace()._visibleName = id;
  // Set after the meta data is read, so the folder's name wins over an id given there.
  language->_locId = id;
  // A share above 100 is stored as 100.
  language->_percent = std::min(AvailableLoc::ShareOf(LocalizationPack::FromFolder(folderPath), DefaultPack()), 100);
  return language;
}

const LocCash::CachedLocPack* LocCash::FindCached(std::string_view name) const {
  const auto found = std::ranges::find(_mobileLocs, name, &CachedLocPack::_name);
  // The pointer leads into _mobileLocs and holds until that vector changes.
  return found == _mobileLocs.end() ? nullptr : &*found;
}

LocCash::SharedPack LocCash::ReadPack(std::string_view name) const {
  const CachedLocPack* cached = FindCached(name);
  // A name without an entry gives an empty pack, in which every key is a miss.
  return std::make_shared<LocalizationPack>(LocalizationPack::FromLines(cached ? cached->_lines->Read() : ""));
}

void LocCash::Describe(Fields& fields) {
  fields("_availLoc", _availLoc);
  fields("_default", _default);
  fields("_mobileLocs", _mobileLocs);
  // These checks search the lists filled above, so they must follow them.
  fields.Require(FindCached(kEngLangFolder), "there are no English lines");
  for (const AvailableLoc& language : _availLoc) {
    fields.Require(FindCached(language.LocId()), Format("there are no lines for '{}'", language.LocId()));
  }
}

void LocCash::CachedLocPack::Describe(Fields& fields) {
  fields("_visibleName", _visibleName);
  fields("_name", _name);
  fields("_lines", _lines);
}

}  // namespace lk
