#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Scripts/Cores/Save/SaveUtility.h"

namespace lk::SaveUtility {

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
    if (error.Reason() == Files::NotHeld()) {
      Log::Warning(error.what());  // The player hears once that this copy keeps nothing.
    } else {
      Log::Error(error.what());
    }
    DataFolder::ReportTrouble(error);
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
