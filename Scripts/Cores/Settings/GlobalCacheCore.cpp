/*
 * Keeps a set of dialog keys in memory and in a binary file. Load replaces the set with the stored
 * one, or an empty one if nothing was read, while SaveCache merges the file's keys in before
 * writing.
 */
#include "Scripts/Cores/Settings/GlobalCacheCore.h"

#include "Engine/Platform/Paths.h"
#include "Scripts/Cores/Save/SaveUtility.h"

namespace lk {

void GlobalCacheCore::Data::Describe(Fields& fields) {
  // The set travels as a list, and repeated keys collapse when it is read back.
  std::vector<std::string> keys(KeyWasShow.begin(), KeyWasShow.end());
  fields("KeyWasShow", keys);
  if (fields.IsReading()) KeyWasShow = {keys.begin(), keys.end()};
}

std::filesystem::path GlobalCacheCore::SavePath() {
  return Paths::PersistentData() / "GlobalData" / "global_cache.bin";
}

Task<> GlobalCacheCore::Load(CancellationToken /*token*/) {
  std::optional<Data> stored = SaveUtility::TryLoadCustomDataFile<Data>(SavePath(), DataFormat::Binary);
  _data = std::move(stored).value_or(Data());
  co_return;
}

void GlobalCacheCore::SaveCache() {
  // Only adds: with {a, b} in memory and {b, c} in the file, the result is {a, b, c}.
  const auto merge = [this](Data stored) { _data.KeyWasShow.merge(stored.KeyWasShow); };
  if (!SaveUtility::ReadBeforeWrite<Data>(SavePath(), DataFormat::Binary, merge)) return;
  SaveUtility::SaveCustomDataFile(_data, SavePath(), DataFormat::Binary);
}

void GlobalCacheCore::ClearData() { SaveUtility::ClearData(SavePath()); }

}  // namespace lk
