#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Scripts/Cores/Save/SaveUtility.h"

namespace lk::SaveUtility {
namespace {

std::optional<StorageTrouble> untold;
bool wasLossTold = false;
bool wasPictureTold = false;

bool& WasTold(bool isOnlyPicture) { return isOnlyPicture ? wasPictureTold : wasLossTold; }

}  // namespace

void ReportTrouble(const FileError& error, bool isOnlyPicture) {
  if (WasTold(isOnlyPicture) || (untold && (isOnlyPicture || !untold->IsOnlyPicture))) return;
  // The player looks after the data folder as a whole; the details name the file.
  const Path data = Paths::PersistentData();
  const bool isData = std::ranges::mismatch(data, error.Path()).in1 == data.end();
  untold = StorageTrouble{.Folder = isData ? data : error.Path().parent_path(),
                          .Reason = error.Reason(),
                          .Details = error.what(),
                          .IsOnlyPicture = isOnlyPicture};
}

const StorageTrouble* UntoldTrouble() { return untold ? &*untold : nullptr; }

std::optional<StorageTrouble> TakeUntoldTrouble() {
  if (untold) WasTold(untold->IsOnlyPicture) = true;
  return std::exchange(untold, std::nullopt);
}

Bytes Encode(const Node& record, DataFormat format) {
  if (format == DataFormat::Binary) return WriteBinary(record);
  const std::string text = WriteJson(record);
  return {text.begin(), text.end()};
}

Node Decode(ByteView data, DataFormat format) {
  return format == DataFormat::Binary ? ParseBinary(data) : ParseJson(AsText(data));
}

void WriteDataFile(ByteView data, const Path& path) {
  try {
    Files::WriteAtomic(path, AsText(data));
  } catch (const FileError& error) {
    Log::Error(error.what());
    ReportTrouble(error);
    throw;
  }
}

bool ReadDataFile(const Path& path, const Callback<void(ByteView)>& read, std::optional<FileError>* failure) {
  try {
    if (Files::IsFile(path)) read(AsBytes(Files::Read(path)));
  } catch (const FileError& error) {
    Log::Error(error.what());
    if (failure) *failure = error;
    return false;
  } catch (const DataError& error) {
    Log::Error(Format("{}: {}", path.string(), error.what()));
    Log::Guarded(nullptr, [&] { ClearData(path); });
  }
  return true;
}

void LogKeptUnread(const Path& path) {
  Log::Error(
      Format("{} could not be read, so it is kept as it was and what has changed since is not written", path.string()));
}

void ClearData(const Path& path) {
  if (Files::IsFile(path)) Files::Remove(path);
}

}  // namespace lk::SaveUtility
