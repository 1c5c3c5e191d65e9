#include "Scripts/Cores/Save/SaveUtility.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Engine/Platform/SystemInfo.h"
#include "Scripts/Cores/Cameras/CaptureScreenPart.h"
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

/// Puts the save at the head of the ring, where the oldest waits one place past the end.
void ShiftInto(const GameSave& save, SaveType type) {
  // Beside the ring, where no listing takes it for a slot.
  const Path incoming = GetSaveFolder(type) += ".new";
  WriteRecord(save, incoming);
  Files::CreateFolder(GetSaveFolder(type));

  // The oldest save waits one place past the ring's end until the new one is in. The last move makes the shift last.
  RemoveSaveGame(type, kMaxSlots, 0);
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

/// The record of a slot folder, or null when it has none. One that is there but cannot be read, or that cannot even be
/// looked for, also gives null, sets `isDamaged` and is logged.
std::shared_ptr<GameSave> ReadRecord(const Path& slot, bool& isDamaged) {
  std::shared_ptr<GameSave> save;
  isDamaged = !Log::Guarded(nullptr, [&] {
    if (Files::IsFile(SaveFileOf(slot))) save = LoadOrThrow(SaveFileOf(slot));
  });
  return save;
}

bool HasFolders(SaveType type) {
  try {
    return !Files::ListFolders(GetSaveFolder(type)).empty();
  } catch (const FileError& error) {
    Log::Warning(error.what());
    return true;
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
    RemoveSaveGame(type, kMaxSlots, 0);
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
  std::shared_ptr<GameSave> save;
  Log::Guarded(nullptr, [&] { save = LoadOrThrow(filePath); });
  return save;
}

std::shared_ptr<GameSave> GetLastQuickSave(bool* passedOver) {
  bool isPassedOver = false;
  std::shared_ptr<GameSave> found;
  // An interrupted shift leaves the first slots empty.
  for (int index = 0; index <= kMaxSlots && !found; ++index) {
    bool isDamaged = false;
    found = ReadRecord(RingSlot(SaveType::Quick, index), isDamaged);
    isPassedOver = isPassedOver || isDamaged;
  }
  if (passedOver) *passedOver = isPassedOver && found;
  return found;
}

std::shared_ptr<GameSave> GetLastSave(bool* passedOver) {
  bool isPassedOver = false;
  struct Found {
    std::filesystem::file_time_type time;
    size_t order = 0;
    Path file;
  };
  std::vector<Found> saves;
  for (const SaveType type : {SaveType::GameSave, SaveType::Auto, SaveType::Quick}) {
    // A folder that cannot be reached may hold the newest save, but the others are still worth a look.
    isPassedOver = !Log::Guarded(nullptr, [&] {
      for (const Path& file : Files::ListFilesRecursively(GetSaveFolder(type))) {
        if (file.extension() == ".gsv") saves.push_back({Files::LastWriteTime(file), saves.size(), file});
      }
    }) || isPassedOver;
  }
  // Newest first; on equal times the first found.
  std::ranges::sort(saves, [](const Found& one, const Found& other) {
    return one.time != other.time ? one.time > other.time : one.order < other.order;
  });
  std::shared_ptr<GameSave> found;
  for (auto save = saves.begin(); save != saves.end() && !found; ++save) {
    found = LoadExternalSave(save->file);
    isPassedOver = isPassedOver || !found;
  }
  if (passedOver) *passedOver = isPassedOver && found;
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
