#include "Scripts/Cores/Save/SaveUtility.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Paths.h"
#include "Scripts/Cores/Cameras/CaptureScreenPart.h"
#include "Scripts/Cores/Save/GameSave.h"

namespace lk::SaveUtility {
namespace {

Path SaveFileOf(const Path& slot) { return slot / "save.gsv"; }
Path ScreenFileOf(const Path& slot) { return slot / "screen.png"; }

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
  WriteRecord(save, slot);
  CaptureThumbnail(slot);
}

void SpecialSave(const GameSave& save, SaveType type) {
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
  return Files::IsFile(SaveFileOf(path)) ? LoadExternalSave(SaveFileOf(path)) : nullptr;
}

std::shared_ptr<GameSave> LoadExternalSave(const Path& filePath) {
  std::shared_ptr<GameSave> save;
  Log::Guarded(nullptr, [&] { save = Deserialize<std::shared_ptr<GameSave>>(AsBytes(Files::Read(filePath))); });
  return save;
}

std::shared_ptr<GameSave> GetLastQuickSave() {
  // An interrupted shift leaves the first slots empty.
  for (int index = 0; index <= kMaxSlots; ++index) {
    if (const Path slot = RingSlot(SaveType::Quick, index); Files::IsFolder(slot)) return GetSaveByPath(slot);
  }
  return nullptr;
}

std::shared_ptr<GameSave> GetLastSave() {
  std::vector<Path> saves;
  for (const SaveType type : {SaveType::GameSave, SaveType::Auto, SaveType::Quick}) {
    std::ranges::copy_if(Files::ListFilesRecursively(GetSaveFolder(type)), std::back_inserter(saves),
                         [](const Path& file) { return file.extension() == ".gsv"; });
  }
  return saves.empty() ? nullptr : LoadExternalSave(*std::ranges::max_element(saves, {}, Files::LastWriteTime));
}

Bitmap ReadThumbnail(ByteView png) { return Bitmap::FromPng(png, kLargestThumbnailArea); }

std::shared_ptr<Sprite> GetSpriteByPath(const Path& path) {
  if (!Files::IsFile(ScreenFileOf(path))) return nullptr;
  try {
    return Sprite::FromBitmap(ReadThumbnail(AsBytes(Files::Read(ScreenFileOf(path)))));
  } catch (const std::exception& error) {
    Log::Warning(Format("{}: {}", ScreenFileOf(path).string(), error.what()));
    return nullptr;
  }
}

std::vector<GameSavePack> GetSaves(SaveType type) {
  std::vector<GameSavePack> packs;
  for (const Path& slot : Files::ListFolders(GetSaveFolder(type))) {
    GameSavePack pack{.Save = GetSaveByPath(slot), .Folder = slot};
    if (!pack.Save) continue;
    ParseIndexAndPage(slot, pack.Page, pack.Index);
    packs.push_back(std::move(pack));
  }
  return packs;
}

bool IsHaveManualSave() { return !Files::ListFolders(GetSaveFolder(SaveType::GameSave)).empty(); }

bool IsHaveAutoSave() { return !Files::ListFolders(GetSaveFolder(SaveType::Auto)).empty(); }

void ClearSaves() { std::ranges::for_each(Files::ListFiles(GetSaveFolder(SaveType::GameSave)), ClearData); }

}  // namespace lk::SaveUtility
