#include "Scripts/Cores/Save/SaveUtility.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <stdexcept>
#include <tuple>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/SystemInfo.h"
#include "Scripts/Cores/Cameras/CaptureScreenPart.h"
#include "Scripts/Cores/Save/DataFolder.h"
#include "Scripts/Cores/Save/GameSave.h"

namespace lk::SaveUtility {
namespace {

Path SaveFileOf(const Path& slot) { return slot / "save.gsv"; }
Path ScreenFileOf(const Path& slot) { return slot / "screen.png"; }

std::shared_ptr<GameSave> LoadOrThrow(const Path& file) {
  auto save = Deserialize<std::shared_ptr<GameSave>>(AsBytes(Files::Read(file)));
  if (!save) throw DataError(file.string() + " holds no save");
  return save;
}

int ParseOrZero(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

void WriteRecord(const GameSave& save, const Path& slot) {
  Files::WriteAtomic(SaveFileOf(slot), AsText(Serialize(save)));
}

void CaptureThumbnail(const Path& slot) {
  if (const Ref<CaptureScreenPart> capture = CaptureScreenPart::Inst()) capture->Capture(ScreenFileOf(slot));
}

Path RingSlot(SaveType type, int index) { return GenerateDirectoryPath(type, index, 0); }

/// Logs that a save cannot be read, a state the game expects and no fault of its own. The player is told once a run,
/// unless the caller wants the technical text in `trouble` to tell it its own way.
void Unreadable(std::string details, std::string* trouble) {
  if (!trouble) return TellUnreadableSave(std::move(details));
  Log::Warning(details);
  if (trouble->empty()) *trouble = std::move(details);
}

/// The save in a file, or null, with `isDamaged` set, when it cannot be read.
std::shared_ptr<GameSave> ReadSaveFile(const Path& file, bool& isDamaged, std::string* trouble = nullptr) {
  isDamaged = true;
  try {
    auto save = LoadOrThrow(file);
    isDamaged = false;
    return save;
  } catch (const FileError& error) {
    Unreadable(error.what(), trouble);
  } catch (const DataError& error) {
    Unreadable(Format("{}: {}", file.string(), error.what()), trouble);
  }
  return nullptr;
}

/// The record of a slot folder, or null when it has none. One that is there but cannot be read, or that cannot even be
/// looked for, also gives null and sets `isDamaged`.
std::shared_ptr<GameSave> ReadRecord(const Path& slot, bool& isDamaged, std::string* trouble = nullptr) {
  try {
    isDamaged = false;
    if (!Files::IsFile(SaveFileOf(slot))) return nullptr;
  } catch (const FileError& error) {
    isDamaged = true;
    Unreadable(error.what(), trouble);
    return nullptr;
  }
  return ReadSaveFile(SaveFileOf(slot), isDamaged, trouble);
}

/// Makes way for a ring's new save. The save that has left the ring is deleted, unless it could not be read: then it is
/// the player's to look into, and is set aside.
void DropLeftRing(SaveType type) {
  const Path left = RingSlot(type, kMaxSlots);
  if (!Files::IsFolder(left)) return;
  bool isDamaged = true;
  try {
    if (Files::IsFile(SaveFileOf(left))) LoadOrThrow(SaveFileOf(left));
    isDamaged = false;
  } catch (const std::runtime_error& error) {  // FileError or DataError
    Log::Warning(Format("{}: {}", left.string(), error.what()));
  }
  if (!isDamaged) return Files::Remove(left);
  const Path aside = DataFolder::SetAside(left);
  Log::Warning(Format("{} could not be read, and leaves the ring set aside as {}", left.string(), aside.string()));
  DataFolder::Tell({.MessageKey = "saves_set_aside", .Arguments = {{.Text = aside.parent_path().string()}}});
}

/// Puts the save at the head of the ring, where the oldest waits one place past the end.
void ShiftInto(const GameSave& save, SaveType type) {
  // Beside the ring, where no listing takes it for a slot.
  const Path incoming = GetSaveFolder(type) += ".new";
  WriteRecord(save, incoming);
  Files::CreateFolder(GetSaveFolder(type));

  // The oldest save waits one place past the ring's end until the new one is in. The last move makes the shift last.
  DropLeftRing(type);
  for (int index = kMaxSlots; index > 0; --index) {
    const Path newer = RingSlot(type, index - 1);
    if (Files::IsFolder(newer)) Files::MoveUnflushed(newer, RingSlot(type, index));
  }
  Files::Move(incoming, RingSlot(type, 0));
}

/// When the file was written, in the player's format, or empty when that cannot be told either.
std::string WrittenAt(const Path& file) {
  try {
    const auto time = std::chrono::file_clock::to_sys(Files::LastWriteTime(file));
    return SystemInfo::ShortDateAndTime(std::chrono::system_clock::to_time_t(time));
  } catch (const FileError&) {
    return {};
  }
}

bool HasFolders(SaveType type) {
  try {
    return !Files::ListFolders(GetSaveFolder(type)).empty();
  } catch (const FileError& error) {
    Log::Warning(error.what());
    return true;
  }
}

/// A save that "continue" may take. A clock that was ahead, or a backup put back, can date a save after every one
/// made since, so a save dated in the future ranks below those dated up to now, and a ring's slot never ranks above a
/// newer slot of its ring.
struct Candidate {
  Path File;
  /// Whether it can be dated, whether that is up to now, and when. One that cannot even be dated is tried last, and is
  /// not said to be newer.
  std::tuple<bool, bool, std::filesystem::file_time_type> Rank;
  /// Why it could not even be looked for, which makes it not worth reading.
  std::string Trouble;
  size_t Order = 0;

  bool IsDated() const { return std::get<0>(Rank); }
};

Candidate CandidateOf(const Path& file, std::string trouble = {}) {
  Candidate save{.File = file, .Trouble = std::move(trouble)};
  try {
    const auto time = Files::LastWriteTime(file);
    save.Rank = {true, time <= std::filesystem::file_time_type::clock::now() + std::chrono::minutes(1), time};
  } catch (const FileError& error) {
    Log::Warning(error.what());
  }
  return save;
}

/// The save files in a folder and in its folders. One that cannot be listed hides only what it holds, and counts as a
/// save that cannot be read, dated as the folder.
void CollectSaves(const Path& folder, int depth, std::vector<Candidate>& saves) {
  constexpr int kDeepest = 4;
  try {
    for (const Path& file : Files::ListFiles(folder)) {
      if (file.extension() == ".gsv") saves.push_back(CandidateOf(file));
    }
    if (depth == kDeepest) return;
    for (const Path& inner : Files::ListFolders(folder)) CollectSaves(inner, depth + 1, saves);
  } catch (const FileError& error) {
    Log::Warning(error.what());
    saves.push_back(CandidateOf(folder, error.what()));
  }
}

/// A ring's slots, newest first, each ranked no higher than the newer ones.
void CollectRing(SaveType type, std::vector<Candidate>& saves) {
  std::optional<decltype(Candidate::Rank)> newer;
  for (int index = 0; index <= kMaxSlots; ++index) {
    const Path slot = RingSlot(type, index);
    Candidate save;
    try {
      if (!Files::IsFile(SaveFileOf(slot))) continue;
      save = CandidateOf(SaveFileOf(slot));
    } catch (const FileError& error) {
      Log::Warning(error.what());
      save = CandidateOf(slot, error.what());
    }
    if (save.IsDated() && newer) save.Rank = std::min(save.Rank, *newer);
    if (save.IsDated()) newer = save.Rank;
    saves.push_back(save);
  }
}

/// A thumbnail is the window made three times smaller, so an 8K screen gives 2560 x 1440. Anything much larger was not
/// made by the game, and ten of them could fill the memory.
constexpr size_t kLargestThumbnailArea = size_t{3072} * 1728;

}  // namespace

Path GetSaveFolder(SaveType type) {
  switch (type) {
    case SaveType::GameSave:
      return Paths::PersistentData() / "Save";
    case SaveType::Quick:
      return Paths::PersistentData() / "QuickSave";
    case SaveType::Auto:
      return Paths::PersistentData() / "AutoSave";
  }
  throw std::out_of_range("type");
}

Path GenerateDirectoryPath(SaveType type, int index, int page) {
  return Format("{0}/{1}_{2}_{3}", GetSaveFolder(type).string(), EnumName(type), page, index);
}

void ParseIndexAndPage(const Path& path, int& page, int& index) {
  const std::string name = path.filename();
  const bool isSlot = std::ranges::count(name, '_') == 2;
  const size_t first = name.find('_') + 1;
  const size_t second = name.rfind('_') + 1;
  page = isSlot ? ParseOrZero(name.substr(first, second - first - 1)) : 0;
  index = isSlot ? ParseOrZero(name.substr(second)) : -1;
}

void SaveGame(const GameSave& save, SaveType saveType, int index, int page) {
  const Path slot = GenerateDirectoryPath(saveType, index, page);
  try {
    WriteRecord(save, slot);
  } catch (const FileError& error) {
    DataFolder::ReportTrouble(error);
    throw;
  }
  CaptureThumbnail(slot);
}

void SpecialSave(const GameSave& save, SaveType type) {
  try {
    ShiftInto(save, type);
  } catch (const FileError& error) {
    DataFolder::ReportTrouble(error);
    throw;
  }
  CaptureThumbnail(RingSlot(type, 0));

  try {
    DropLeftRing(type);
  } catch (const FileError& error) {
    Log::Warning(error.what());  // The save is made; the next one tries again.
  }
}

void RemoveSaveGame(SaveType saveType, int index, int page) {
  Files::Remove(GenerateDirectoryPath(saveType, index, page));
}

std::shared_ptr<GameSave> GetSaveByPath(const Path& path) {
  bool isDamaged = false;
  return ReadRecord(path, isDamaged);
}

std::shared_ptr<GameSave> LoadExternalSave(const Path& filePath) {
  try {
    return LoadOrThrow(filePath);
  } catch (const std::runtime_error& error) {  // FileError or DataError: the player picked a file that is no save.
    const std::string details = Format("{}: {}", filePath.string(), error.what());
    Log::Warning(details);
    DataFolder::Tell({.MessageKey = "saves_file_unreadable", .Details = details, .IsOnce = false});
    return nullptr;
  }
}

std::shared_ptr<GameSave> GetLastQuickSave(std::string* passedOver) {
  std::string trouble;
  std::shared_ptr<GameSave> found;
  // An interrupted shift leaves the first slots empty.
  for (int index = 0; index <= kMaxSlots && !found; ++index) {
    bool isDamaged = false;
    found = ReadRecord(RingSlot(SaveType::Quick, index), isDamaged, &trouble);
  }
  if (passedOver) *passedOver = trouble;
  return found;
}

std::shared_ptr<GameSave> GetLastSave(std::string* passedOver) {
  std::vector<Candidate> saves;
  for (const SaveType type : {SaveType::GameSave, SaveType::Auto, SaveType::Quick}) {
    if (type == SaveType::GameSave) {
      CollectSaves(GetSaveFolder(type), 0, saves);
    } else {
      CollectRing(type, saves);
    }
  }
  for (size_t order = 0; order < saves.size(); ++order) saves[order].Order = order;
  // On equal ranks the first found, which puts a ring's newer slot first.
  std::ranges::sort(saves, [](const Candidate& one, const Candidate& other) {
    return one.Rank != other.Rank ? one.Rank > other.Rank : one.Order < other.Order;
  });
  std::shared_ptr<GameSave> found;
  std::string newer;
  std::string any;
  for (auto save = saves.begin(); save != saves.end() && !found; ++save) {
    std::string trouble = save->Trouble;
    bool isDamaged = false;
    if (trouble.empty()) found = ReadSaveFile(save->File, isDamaged, &trouble);
    if (found) break;
    if (any.empty()) any = trouble;
    if (newer.empty() && save->IsDated()) newer = trouble;
  }
  if (passedOver) *passedOver = found ? newer : any;
  return found;
}

Bitmap ReadThumbnail(ByteView png) { return Bitmap::FromPng(png, kLargestThumbnailArea); }

std::shared_ptr<Sprite> GetSpriteByPath(const Path& path) {
  try {
    if (!Files::IsFile(ScreenFileOf(path))) return nullptr;
    return Sprite::FromBitmap(ReadThumbnail(AsBytes(Files::Read(ScreenFileOf(path)))));
  } catch (const std::exception& error) {
    Log::Warning(Format("{}: {}", ScreenFileOf(path).string(), error.what()));
    return nullptr;
  }
}

std::vector<GameSavePack> GetSaves(SaveType type) {
  std::vector<GameSavePack> packs;
  for (const Path& slot : Files::ListFolders(GetSaveFolder(type))) {
    GameSavePack pack{.Folder = slot};
    pack.Save = ReadRecord(slot, pack.IsDamaged);
    if (!pack.Save && !pack.IsDamaged) continue;
    if (pack.IsDamaged) pack.DamagedDate = WrittenAt(SaveFileOf(slot));
    ParseIndexAndPage(slot, pack.Page, pack.Index);
    packs.push_back(std::move(pack));
  }
  return packs;
}

bool IsHaveManualSave() { return HasFolders(SaveType::GameSave); }

bool IsHaveAutoSave() { return HasFolders(SaveType::Auto); }

void ClearSaves() { std::ranges::for_each(Files::ListFiles(GetSaveFolder(SaveType::GameSave)), ClearData); }

}  // namespace lk::SaveUtility
