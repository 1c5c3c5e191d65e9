#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Log.h"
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

/// Tells the player, once a run, that a save could not be read, with the technical text behind Details.
void TellUnreadableSave(std::string details);

// A save that cannot be read is logged as a warning, told once a run, and gives null.
std::shared_ptr<GameSave> GetSaveByPath(const Path& path);
std::shared_ptr<GameSave> LoadExternalSave(const Path& filePath);
/// The newest quick save that reads. `passedOver`, when given, gets the technical text of a newer one that could not be
/// read, or, when none reads, of any that could not; it stays empty otherwise. These saves are not told to the player
/// here, as the caller says what came of them.
std::shared_ptr<GameSave> GetLastQuickSave(std::string* passedOver = nullptr);
/// The newest save of any kind that reads; `passedOver` as above. Within a ring the newer slot comes first, and a save
/// dated later than now ranks below those that are not, so that a clock that was ahead does not hide what came since.
std::shared_ptr<GameSave> GetLastSave(std::string* passedOver = nullptr);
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

/// The JSON form is the one that people edit, so a field that does not read costs that field alone, with a warning.
template <class T>
void ReadEachFieldOver(const Node& record, T& value) {
  if (record.type != Node::Type::Map) throw DataError("the file holds no record");
  for (const Node& field : record.items) {
    try {
      Serializer::ReadOver(Node{.type = Node::Type::Map, .items = {field}}, Reader::Form::Json, value);
    } catch (const DataError& error) {
      Log::Warning(Format("The field '{}' keeps its value: {}", field.key, error.what()));
    }
  }
}

/// Throws DataError on damaged data.
template <class T>
T Deserialize(ByteView data, DataFormat format = DataFormat::Binary) {
  if (format == DataFormat::Binary) return Serializer::FromNode<T>(Decode(data, format), Reader::Form::Binary);
  T value{};
  ReadEachFieldOver(Decode(data, format), value);
  return value;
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

/// Keeps the file as it was, if it was whole, as its previous generation before it is replaced.
void WriteDataFile(ByteView data, const Path& path, DataFormat format);
/// False when the file is there but could not be opened or read, which is logged and kept in `failure` if given. A
/// damaged one is set aside, and its previous generation, if whole, is read in its place; the player is told.
bool ReadDataFile(const Path& path, const Callback<void(ByteView)>& read, std::optional<FileError>* failure = nullptr);
/// Logs that a file that could not be read is left as it is, in place of a write.
void LogKeptUnread(const Path& path);

/// A failure is logged and thrown on; the old file stays whole.
template <class T>
void SaveCustomDataFile(const T& record, const Path& path, DataFormat format) {
  WriteDataFile(Serialize(record, format), path, format);
}

/// Never throws: a missing file gives a new record, and one whose content is broken is set aside and gives its previous
/// generation or a new record. A file that is there but could not be opened or read gives none, and must not be written
/// over as if it held nothing.
template <class T>
std::optional<T> TryLoadCustomDataFile(const Path& path, DataFormat format,
                                       std::optional<FileError>* failure = nullptr) {
  T record{};
  if (!ReadDataFile(path, [&](ByteView data) { record = Deserialize<T>(data, format); }, failure)) return std::nullopt;
  return record;
}

/// Guards a write of a record that only grows, so that no copy of the game, however stale, takes back what another
/// has added. The file is read, and `merge` takes in what it holds; if it cannot be read, it is kept as it is, which is
/// logged and told to the player, and the write must not happen.
template <class T>
bool ReadBeforeWrite(const Path& path, DataFormat format, const Callback<void(T)>& merge) {
  std::optional<FileError> failure;
  std::optional<T> stored = TryLoadCustomDataFile<T>(path, format, &failure);
  if (!stored) {
    LogKeptUnread(path);
    if (failure) DataFolder::ReportTrouble(*failure);
    return false;
  }
  merge(std::move(*stored));
  return true;
}

/// The same for the first write of a record whose file could not be read when it was loaded (`isUnread`).
template <class T>
bool ReadBeforeFirstWrite(bool& isUnread, const Path& path, DataFormat format, const Callback<void(T)>& merge) {
  if (!isUnread) return true;
  isUnread = !ReadBeforeWrite(path, format, merge);
  return !isUnread;
}

}  // namespace SaveUtility
}  // namespace lk
