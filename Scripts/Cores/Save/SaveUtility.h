#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Platform/Files.h"
#include "Engine/Serialization/Serializer.h"
#include "Scripts/Cores/Game/MyException.h"
#include "Scripts/Cores/Save/DataFolder.h"

namespace lk {

class Bitmap;
class GameSave;
class Sprite;

/// Also the first word of a slot folder's name.
enum class SaveType { GameSave, Quick, Auto };
enum class DataFormat { Binary, Json };

/// One listed slot. Its picture is read only where it is shown.
struct GameSavePack {
  std::shared_ptr<GameSave> Save;
  int Page = 0;
  int Index = -1;
  /// Where it was found, which for a folder renamed by hand is not where its page and index point.
  std::filesystem::path Folder;
  /// The slot holds a save that cannot be read, for now or for good. It is shown, and written over only after asking.
  bool IsDamaged = false;
  /// When a damaged save was written, or empty when the system cannot tell.
  std::string DamagedDate;
};

/// The files of the persistent folder: save slots, the quick and auto rings, and the application's own files.
/// Nothing is cached, and no failure or kill in the middle of a write loses what was there before.
namespace SaveUtility {

using Path = std::filesystem::path;

/// The size of the quick ring and of the auto ring.
inline constexpr int kMaxSlots = 10;

Path GetSaveFolder(SaveType type);
Path GenerateDirectoryPath(SaveType type, int index, int page);
/// A folder that is not named like a slot gives page 0 and index -1.
void ParseIndexAndPage(const Path& path, int& page, int& index);

/// These throw when the save was not made. The thumbnail follows at the end of the frame.
void SaveGame(const GameSave& save, SaveType saveType, int index, int page);
/// Writes the newest slot of a ring, and only then drops its oldest.
void SpecialSave(const GameSave& save, SaveType type);
void RemoveSaveGame(SaveType saveType, int index, int page);

// A save that cannot be read is logged as an error and gives null.
std::shared_ptr<GameSave> GetSaveByPath(const Path& path);
std::shared_ptr<GameSave> LoadExternalSave(const Path& filePath);
/// The newest quick save that reads. `passedOver`, when given, tells whether a newer one could not be read.
std::shared_ptr<GameSave> GetLastQuickSave(bool* passedOver = nullptr);
/// The most recently written save of any kind that reads; `passedOver` as above.
std::shared_ptr<GameSave> GetLastSave(bool* passedOver = nullptr);
/// Throws on a damaged picture, and on one larger than the game writes before decoding it.
Bitmap ReadThumbnail(ByteView png);
/// Null, with a warning, when the slot's picture is missing or cannot be used.
std::shared_ptr<Sprite> GetSpriteByPath(const Path& path);
/// Throws when the folder of that kind cannot be listed, which is not the same as having no saves.
std::vector<GameSavePack> GetSaves(SaveType type);

/// These count a folder that cannot be reached as one that may hold saves.
bool IsHaveManualSave();
bool IsHaveAutoSave();

/// Deletes the loose files in the manual saves' folder; the slots stay.
void ClearSaves();
void ClearData(const Path& path);

Bytes Encode(const Node& record, DataFormat format);
Node Decode(ByteView data, DataFormat format);

template <class T>
Bytes Serialize(const T& record, DataFormat format = DataFormat::Binary) {
  return Encode(Serializer::ToNode(record), format);
}

/// Throws DataError on damaged data.
template <class T>
T Deserialize(ByteView data, DataFormat format = DataFormat::Binary) {
  return Serializer::FromNode<T>(Decode(data, format),
                                 format == DataFormat::Binary ? Reader::Form::Binary : Reader::Form::Json);
}

/// No data gives a new record.
template <class T>
T DeserializeOrDefault(ByteView data, DataFormat format = DataFormat::Binary) {
  return data.empty() ? T() : Deserialize<T>(data, format);
}

/// Damaged data costs a warning and gives a new record too.
template <class T>
T DeserializeOrWarn(ByteView data) {
  try {
    return DeserializeOrDefault<T>(data);
  } catch (const DataError& error) {
    MyException::HandledException(error);
    return T();
  }
}

void WriteDataFile(ByteView data, const Path& path);
/// False when the file is there but could not be opened or read, which is logged and kept in `failure` if given.
bool ReadDataFile(const Path& path, const Callback<void(ByteView)>& read, std::optional<FileError>* failure = nullptr);
/// Logs that a file that could not be read is left as it is, in place of a write.
void LogKeptUnread(const Path& path);

/// A failure is logged and thrown on; the old file stays whole.
template <class T>
void SaveCustomDataFile(const T& record, const Path& path, DataFormat format) {
  WriteDataFile(Serialize(record, format), path);
}

/// Never throws: a missing file gives a new record, and one whose content is broken is deleted and gives a new record
/// too. A file that is there but could not be opened or read gives none, and must not be written over as if it held
/// nothing.
template <class T>
std::optional<T> TryLoadCustomDataFile(const Path& path, DataFormat format,
                                       std::optional<FileError>* failure = nullptr) {
  T record{};
  if (!ReadDataFile(path, [&](ByteView data) { record = Deserialize<T>(data, format); }, failure)) return std::nullopt;
  return record;
}

/// Guards the first write of a record whose file could not be read when it was loaded (`isUnread`). The file is read
/// again, and `merge` takes in what it holds; if it still cannot be read, it is kept as it is, which is logged and told
/// to the player, and the write must not happen.
template <class T>
bool ReadBeforeFirstWrite(bool& isUnread, const Path& path, DataFormat format, const Callback<void(T)>& merge) {
  if (!isUnread) return true;
  std::optional<FileError> failure;
  std::optional<T> stored = TryLoadCustomDataFile<T>(path, format, &failure);
  if (!stored) {
    LogKeptUnread(path);
    if (failure) DataFolder::ReportTrouble(*failure);
    return false;
  }
  isUnread = false;
  merge(std::move(*stored));
  return true;
}

}  // namespace SaveUtility
}  // namespace lk
