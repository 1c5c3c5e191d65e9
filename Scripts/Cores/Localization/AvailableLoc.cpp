/*
 * Describes one language and measures how complete its folder is. UpdatePercent loads the
 * language's pack and the English one and stores the share that GetLabel shows. Clearing the
 * folder leaves the stored share as it was until the next update.
 */
#include "Scripts/Cores/Localization/AvailableLoc.h"

#include "Engine/Core/Format.h"
#include "Engine/Platform/Files.h"
#include "Scripts/Cores/Localization/LocCash.h"

namespace lk {

std::string AvailableLoc::GetLabel() const {
  // Without an author the share is not shown either. With one it appears only below 100, as in
  // "Deutsch (by Team) 75%".
  if (_author.empty()) return _visibleName;
  if (_percent >= 100) return _visibleName + " [by " + _author + "]";
  return Format("{0} (by {1}) {2}%", _visibleName, _author, _percent);
}

std::filesystem::path AvailableLoc::PathToFolder() const { return LocCash::LocNameToPath(_locId); }

LocalizationPack AvailableLoc::CreateLocPack() const { return LocalizationPack::FromFolder(PathToFolder()); }

void AvailableLoc::ClearFolder() const {
  for (const auto& file : Files::ListFiles(PathToFolder())) {
    if (file.string().find(kMetaFile) == std::string::npos) Files::Remove(file);
  }
}

void AvailableLoc::UpdatePercent() {
  _percent = ShareOf(CreateLocPack(), LocalizationPack::FromFolder(LocCash::EngFolder()));
}

void AvailableLoc::Describe(Fields& fields) {
  fields("_locId", _locId);
  fields("_visibleName", _visibleName);
  fields("_author", _author);
  fields("_percent", _percent);
}

int AvailableLoc::ShareOf(const LocalizationPack& pack, const LocalizationPack& english) {
  if (english.Count() == 0) return 100;
  // The casts keep the fraction: 150 of 200 texts give 75, where whole-number division would give
  // 0. Only counts are compared, not keys, so extra texts can lift the result above 100.
  return RoundToInt(static_cast<float>(pack.Count()) / static_cast<float>(english.Count()) * 100);
}

}  // namespace lk
