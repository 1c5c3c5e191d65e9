#include "Scripts/Cores/Save/DataFolder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Paths.h"

namespace lk::DataFolder {
namespace {

using Path = std::filesystem::path;

std::optional<Owner> owner;
std::optional<StorageTrouble> untold;
std::array<bool, 3> wasKept{};
/// Told and untold, so that what is told once a run is not told again.
std::vector<Notice> notices;

bool& WasKept(TroubleKind kind) { return wasKept.at(static_cast<size_t>(kind)); }

/// The folders of saves, and beside each its ring's incoming slot.
constexpr std::array kSaveFolders = {"Save", "QuickSave", "AutoSave"};
/// The files that the game writes, each through a temporary file of the same name with ".tmp" added.
constexpr std::array kSlotFiles = {"save.gsv", "screen.png"};
/// Each global file keeps its previous generation beside it.
constexpr std::array kGlobalFiles = {"settings.ini",          "global_cache.bin",          "memory.bin",
                                     "settings.ini.previous", "global_cache.bin.previous", "memory.bin.previous"};
constexpr std::array kTopFiles = {"remote_config.json"};

Owner Claim(const Path& folder) {
  try {
    Files::CreateFolder(folder);
    Files::FolderLock lock = Files::LockFolder(folder);
    const Owner result = lock ? Owner::ThisCopy : Owner::AnotherCopy;
    Files::Claim(folder, std::move(lock));
    return result;
  } catch (const FileError& error) {
    Log::Warning(Format("Nothing will be kept in this run: {}", error.what()));
    Files::Claim(folder, {});
    ReportTrouble(error, TroubleKind::NotOwned);
    return Owner::Nobody;
  }
}

void RemoveTemporaries(const Path& folder, auto names) {
  for (const char* name : names) {
    const Path temporary = folder / (std::string(name) + ".tmp");
    if (!Files::IsFile(temporary)) continue;
    Files::Remove(temporary);
    Log::Information(Format("Removed {}, which a write cut short had left", temporary.string()));
  }
}

}  // namespace

Owner Take() {
  if (!owner) {
    owner = Claim(Paths::PersistentData());
    if (owner == Owner::ThisCopy) RemoveLeftovers();
  }
  return *owner;
}

bool IsOwned() { return owner == Owner::ThisCopy && Files::IsClaimHeld(); }

void RemoveLeftovers() {
  const Path data = Paths::PersistentData();
  try {
    RemoveTemporaries(data, kTopFiles);
    RemoveTemporaries(data / "GlobalData", kGlobalFiles);
    for (const char* kind : kSaveFolders) {
      const Path incoming = data / (std::string(kind) + ".new");
      if (Files::IsFolder(incoming)) {
        Files::Remove(incoming);
        Log::Information(
            Format("Removed {}, a save that a write cut short had left before it went in", incoming.string()));
      }
      for (const Path& slot : Files::ListFolders(data / kind)) RemoveTemporaries(slot, kSlotFiles);
    }
  } catch (const FileError& error) {
    Log::Warning(error.what());  // They do no harm where they are, and the next start tries again.
  }
}

void ReportTrouble(const FileError& error, TroubleKind kind) {
  if (error.Reason() == Files::NotHeld()) {
    // Another copy has told the player why it leaves.
    if (owner == Owner::AnotherCopy) return;
    kind = TroubleKind::NotOwned;
  }
  if (WasKept(kind) || (untold && untold->Kind <= kind)) return;
  WasKept(kind) = true;
  // The player looks after the data folder as a whole; the details name the file.
  const std::filesystem::path data = Paths::PersistentData();
  const bool isData = std::ranges::mismatch(data, error.Path()).in1 == data.end();
  untold = StorageTrouble{.Folder = isData ? data : error.Path().parent_path(),
                          .Reason = error.Reason(),
                          .Details = error.what(),
                          .Kind = kind};
}

const StorageTrouble* UntoldTrouble() { return untold ? &*untold : nullptr; }

std::optional<StorageTrouble> TakeUntoldTrouble() { return std::exchange(untold, std::nullopt); }

void Tell(Notice notice) {
  const auto same = [&](const Notice& other) {
    return other.MessageKey == notice.MessageKey && other.Arguments == notice.Arguments;
  };
  if (notice.IsOnce && std::ranges::any_of(notices, same)) return;
  notices.push_back(std::move(notice));
}

std::optional<Notice> TakeUntoldNotice() {
  const auto untoldNotice = std::ranges::find(notices, false, &Notice::WasTold);
  if (untoldNotice == notices.end()) return std::nullopt;
  untoldNotice->WasTold = true;
  return *untoldNotice;
}

Path SetAside(const Path& path) {
  const Path data = Paths::PersistentData();
  const Path relative = std::filesystem::relative(path, data);
  const Path folder = data / "Damaged" / relative.parent_path();
  Files::CreateFolder(folder);
  Path aside = folder / relative.filename();
  for (int number = 2; Files::IsFile(aside) || Files::IsFolder(aside); ++number) {
    aside = folder / Format("{} ({}){}", relative.stem().string(), number, relative.extension().string());
  }
  Files::Move(path, aside);
  return aside;
}

bool IsPlayersFileTrouble(std::string_view logLine) {
  // A log entry keeps only the text of what was thrown, so the file error is known by its type name and its path.
  const bool isInFolder = logLine.starts_with("FileError: ") &&
                          logLine.find("'" + Paths::PersistentData().string()) != std::string_view::npos;
  return isInFolder || logLine.find(Files::NotHeld().message()) != std::string_view::npos;
}

}  // namespace lk::DataFolder
