#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Engine/Platform/Files.h"

namespace lk {

/// The player's data folder as a whole: which copy of the game owns it, what the owner clears as it starts, and what
/// the player is told when their progress cannot be kept. Its state lasts the whole run, through every reload of the
/// first scene.
namespace DataFolder {

enum class Owner { ThisCopy, AnotherCopy, Nobody };

/// Decided once a run, at the first call. A copy that does not own the folder writes nothing in it, whoever asks: the
/// file layer refuses every write there with `Files::NotHeld()`. Nobody owns it when the system keeps it from this
/// copy, as a folder that cannot be reached does; the player is told so. The owner clears what killed writes left
/// behind.
Owner Take();
/// Also false once the path no longer names the folder that was taken, as when it has been moved away.
bool IsOwned();

/// Removes what writes cut short by a kill or a power cut leave behind, and nothing else of the folder: the temporary
/// file beside each file the game writes, and new ring slots that never went in, which would otherwise travel along
/// with the ring. Each is logged.
void RemoveLeftovers();

enum class TroubleKind {
  /// Nothing is kept while this copy does not own the folder; it explains every later failure, and goes first.
  NotOwned,
  /// A write that did not happen, or a file that could not be read and so is not written this run.
  Lost,
  /// The save is made, and only its thumbnail is missing.
  Picture,
};

/// A failure that costs the player progress.
struct StorageTrouble {
  std::filesystem::path Folder;
  std::error_code Reason;
  std::string Details;
  TroubleKind Kind = TroubleKind::Lost;
};

/// Keeps the first failure of each kind in the run until it has been shown to the player; later ones are only logged,
/// and one of a kind that goes first takes the place of one waiting. A write that the folder's owner refused counts as
/// not owning it, and is not told at all where another copy has told the player already.
void ReportTrouble(const FileError& error, TroubleKind kind = TroubleKind::Lost);
/// The failure waiting to be shown, or null.
const StorageTrouble* UntoldTrouble();
/// Marks it as shown; another of its kind is not kept again this run.
std::optional<StorageTrouble> TakeUntoldTrouble();
/// Something the player is told in their own words at a calm moment, with the technical text behind Details.
struct Notice {
  struct Argument {
    std::string Text;
    /// The text is a key of the text tables, shown in the player's language.
    bool IsTextKey = false;
    bool operator==(const Argument&) const = default;
  };
  std::string MessageKey;
  std::vector<Argument> Arguments;
  std::string Details;
  /// Not told again this run once it has been told, or while it waits.
  bool IsOnce = true;
  bool WasTold = false;
};
void Tell(Notice notice);
/// The oldest notice waiting, which counts as told from now on.
std::optional<Notice> TakeUntoldNotice();

/// Moves a damaged file or folder of the data folder into its "Damaged" folder, under the same relative path, with a
/// number if that is taken. It is the player's data, so nothing the game finds damaged is ever deleted. Gives the new
/// path; throws when the move fails, and then it is where it was.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// Whether a log line tells of trouble with the player's files rather than a fault of the game: a write refused
/// because this copy does not own the folder, or a file error on a path inside the folder. The player hears of those
/// in their words, so the line is no cause for the developer's error panel.
bool IsPlayersFileTrouble(std::string_view logLine);

}  // namespace DataFolder
}  // namespace lk
