#include "Engine/Core/Log.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Scripts/Cores/Save/DataFolder.h"
#include "Scripts/Cores/Save/SaveUtility.h"

namespace lk::SaveUtility {
namespace {

/// What the player knows the file as.
std::string WhatIsKeptIn(const Path& path) {
  const std::string name = path.filename();
  if (name == "memory.bin") return "data_gallery";
  if (name == "settings.ini") return "data_settings";
  return name == "global_cache.bin" ? "data_seen" : "data_other";
}

Path PreviousOf(const Path& path) { return path.string() + ".previous"; }

/// The file as it stands becomes the previous generation, if it is whole: a damaged one must not push out the last
/// good copy. Without that copy the new one is still worth writing, so a failure is only logged.
void KeepPreviousGeneration(const Path& path, DataFormat format) {
  try {
    if (!Files::IsFile(path)) return;
    const std::string bytes = Files::Read(path);
    Decode(AsBytes(bytes), format);
    Files::WriteAtomic(PreviousOf(path), bytes);
  } catch (const FileError& error) {
    Log::Warning(error.what());
  } catch (const DataError&) {
    // Set aside when it is read, and never a previous generation.
  }
}

/// A damaged file is set aside and the previous generation, if any, takes its place, on disk too, so that a kill before
/// the next write does not lose it again. One that cannot be set aside stays unread, so that nothing is written over
/// it.
bool TakeInPreviousGeneration(const Path& path, const std::string& damage, const Callback<void(ByteView)>& read,
                              std::optional<FileError>* failure) {
  Log::Warning(Format("{}: {}", path.string(), damage));
  Path aside;
  try {
    aside = DataFolder::SetAside(path);
  } catch (const FileError& error) {
    Log::Warning(error.what());
    if (failure) *failure = error;
    return false;
  }
  bool isRestored = false;
  const Path previousPath = PreviousOf(path);
  try {
    if (Files::IsFile(previousPath)) {
      const std::string previous = Files::Read(previousPath);
      read(AsBytes(previous));
      isRestored = true;
      Files::WriteAtomic(path, previous);
    }
  } catch (const FileError& error) {
    Log::Warning(error.what());
  } catch (const DataError& error) {
    // Damaged as well, and kept as well, before the next write would replace it.
    Log::Warning(Format("{}: {}", previousPath.string(), error.what()));
    try {
      DataFolder::SetAside(previousPath);
    } catch (const FileError& moveError) {
      Log::Warning(moveError.what());
    }
  }
  Log::Warning(Format("{} is set aside as {}, {}", path.string(), aside.string(),
                      isRestored ? "and its previous generation is taken in" : "and no earlier generation is kept"));
  DataFolder::Tell({.MessageKey = isRestored ? "data_damaged_restored" : "data_damaged_lost",
                    .Arguments = {{.Text = WhatIsKeptIn(path), .IsTextKey = true}, {.Text = aside.string()}},
                    .Details = Format("{}: {}", path.string(), damage)});
  return true;
}

}  // namespace

void TellUnreadableSave(std::string details) {
  Log::Warning(details);
  DataFolder::Tell({.MessageKey = "saves_unreadable", .Details = std::move(details)});
}

Bytes Encode(const Node& record, DataFormat format) {
  if (format == DataFormat::Binary) return WriteBinary(record);
  const std::string text = WriteJson(record);
  return {text.begin(), text.end()};
}

Node Decode(ByteView data, DataFormat format) {
  return format == DataFormat::Binary ? ParseBinary(data) : ParseJson(AsText(data));
}

void WriteDataFile(ByteView data, const Path& path, DataFormat format) {
  KeepPreviousGeneration(path, format);
  try {
    Files::WriteAtomic(path, AsText(data));
  } catch (const FileError& error) {
    // A full disk, a folder without rights or one that this copy does not own: the player hears of it in their words.
    Log::Warning(error.what());
    DataFolder::ReportTrouble(error);
    throw;
  }
}

bool ReadDataFile(const Path& path, const Callback<void(ByteView)>& read, std::optional<FileError>* failure) {
  try {
    if (Files::IsFile(path)) read(AsBytes(Files::Read(path)));
  } catch (const FileError& error) {
    Log::Warning(error.what());
    if (failure) *failure = error;
    return false;
  } catch (const DataError& error) {
    return TakeInPreviousGeneration(path, error.what(), read, failure);
  }
  return true;
}

void LogKeptUnread(const Path& path) {
  Log::Warning(
      Format("{} could not be read, so it is kept as it was and what has changed since is not written", path.string()));
}

void ClearData(const Path& path) {
  if (Files::IsFile(path)) Files::Remove(path);
}

}  // namespace lk::SaveUtility
