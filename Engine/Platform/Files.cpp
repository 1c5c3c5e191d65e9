/*
 * Carries out file operations as named steps and turns their failures into a FileError. Run is the
 * common path: it checks the claim, asks the step guard, and only then touches the disk. The claim
 * and the guard are shared by the whole process. An atomic write chains several steps: make the
 * folder, fill and flush a temporary file, rename it over the target, then flush the folder.
 */
#include "Engine/Platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace lk {

FileError::FileError(std::string_view action, const std::filesystem::path& path, std::error_code reason)
    : std::runtime_error("Cannot " + std::string(action) + " '" + path.string() + "': " + reason.message()),
      _path(path),
      _reason(reason) {}

namespace Files {
namespace {

namespace fs = std::filesystem;

// Empty when no guard is set, in which case Run skips it.
StepGuard stepGuard;

struct Claimed {
  Path folder;
  FolderLock lock;
};
std::optional<Claimed> claim;

class NotHeldCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "claim"; }
  std::string message(int /*condition*/) const override { return "The folder is held by another process"; }
};

// Lock is not a write, so a folder can be locked again while its claim is refusing writes.
bool IsWrite(FileStep step) {
  return step == FileStep::CreateFolder || step == FileStep::CreateTemporary || step == FileStep::Write ||
         step == FileStep::Flush || step == FileStep::Move || step == FileStep::Remove;
}

bool IsUnder(const Path& path, const Path& folder) {
  const Path normal = path.lexically_normal();
  // Compares whole path components, so "/saves2/a" is not under "/saves", while "/saves/x/../a"
  // is. The folder counts as under itself. Links are not resolved.
  return std::ranges::mismatch(folder, normal).in1 == folder.end();
}

/// Why the step may not be taken, if it may not.
std::error_code Refusal(FileStep step, const Path& path) {
  // Asked anew at every write step, so a folder moved away between two steps stops the second.
  // Without a claim nothing is refused.
  const bool isRefused = claim && IsWrite(step) && IsUnder(path, claim->folder) && !claim->lock.Names(claim->folder);
  return isRefused ? NotHeld() : std::error_code();
}

std::string_view ActionOf(FileStep step) {
  switch (step) {
    case FileStep::Inspect:
      return "reach";
    case FileStep::Read:
      return "read";
    case FileStep::List:
      return "list";
    case FileStep::CreateFolder:
    case FileStep::CreateTemporary:
      return "create";
    case FileStep::Write:
    case FileStep::Flush:
      return "write";
    case FileStep::Move:
      return "move";
    case FileStep::Remove:
      return "remove";
    case FileStep::Lock:
      return "lock";
  }
  return "use";
}

/// Runs `operation`, which reports through its argument, as one step.
template <class Operation>
void Run(FileStep step, const Path& path, Operation operation) {
  std::error_code error = Refusal(step, path);
  // The guard is not asked about a step that the claim has refused, and an error from either keeps
  // `operation` from running.
  if (!error && stepGuard) error = stepGuard(step, path);
  if (!error) operation(error);
  if (error) throw FileError(ActionOf(step), path, error);
}

// Call this right after the failure, before another system call can change `errno`.
std::error_code LastError() { return {errno, std::generic_category()}; }

/// Calls `transfer` with what is left of `size` bytes until all have been moved.
template <class Transfer>
std::error_code TransferAll(size_t size, Transfer transfer) {
  // One call may move less than asked: of 10 bytes, 6 may go first, and the next call gets offset
  // 6 and 4 left. A size of zero makes no call.
  for (size_t done = 0; done < size;) {
    const ssize_t count = transfer(done, size - done);
    if (count > 0) done += static_cast<size_t>(count);
    // No progress would loop forever. When reading, it means that the file became shorter than its
    // measured size.
    if (count == 0) return std::make_error_code(std::errc::io_error);
    // A call interrupted by a signal is simply tried again.
    if (count < 0 && errno != EINTR) return LastError();
  }
  return {};
}

void WriteMade(const Descriptor& file, const Path& path, std::string_view bytes) {
  Run(FileStep::Write, path, [&](std::error_code& error) {
    error = TransferAll(bytes.size(), [&](size_t at, size_t left) { return write(file.Number(), &bytes[at], left); });
  });
  // The bytes must be on the disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  Run(FileStep::Flush, path, [&](std::error_code& error) {
    if (fsync(file.Number()) != 0) error = LastError();
  });
}

/// Once the file is made, a failure removes it again. One that could not be made may be another's, and is left.
void WriteToDisk(const Path& path, std::string_view bytes) {
  Descriptor file;
  Run(FileStep::CreateTemporary, path, [&](std::error_code& error) {
    file = Descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file) error = LastError();
  });
  try {
    WriteMade(file, path, bytes);
  } catch (const FileError&) {
    // Calls the system directly, so that neither claim nor guard can stop the cleanup and the
    // first error is the one reported.
    unlink(path.c_str());
    throw;
  }
}

/// Makes a rename last. It has happened either way, and some file systems refuse, so a failure is not an error.
void FlushFolder(const Path& path) {
  const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder) fsync(folder.Number());
}

template <class Iterator>
std::vector<Path> List(const Path& folder, bool (*accepts)(const Path&)) {
  std::vector<Path> paths;
  if (!IsFolder(folder)) return paths;
  Run(FileStep::List, folder, [&](std::error_code& error) {
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
      // `accepts` runs an Inspect step of its own, so an entry that cannot be inspected makes the
      // whole listing throw.
      if (accepts(entry->path())) paths.push_back(entry->path());
    }
  });
  std::ranges::sort(paths);
  return paths;
}

/// The type of what is at the path; not_found when nothing is.
fs::file_type TypeOf(const Path& path) {
  fs::file_status status;
  Run(FileStep::Inspect, path, [&](std::error_code& error) {
    status = fs::status(path, error);
    // Both errors mean that nothing is there; the second comes up for "a.txt/b" when "a.txt" is a
    // file. Any other error stays set, and Run throws it.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
      error.clear();
      status = fs::file_status(fs::file_type::not_found);
    }
  });
  return status.type();
}

}  // namespace

bool IsFile(const Path& path) { return TypeOf(path) == fs::file_type::regular; }

bool IsFolder(const Path& path) { return TypeOf(path) == fs::file_type::directory; }

fs::file_time_type LastWriteTime(const Path& path) {
  fs::file_time_type time;
  Run(FileStep::Read, path, [&](std::error_code& error) { time = fs::last_write_time(path, error); });
  return time;
}

std::string Read(const Path& path) {
  std::string bytes;
  Run(FileStep::Read, path, [&](std::error_code& error) {
    // Asking for the size first also turns away pipes and devices, which would block or never end.
    const auto size = fs::file_size(path, error);
    if (error) return;
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) {
      error = LastError();
      return;
    }
    // The size is fixed here, so bytes appended to the file after it was measured are not read.
    bytes.resize(size);
    error = TransferAll(size, [&](size_t at, size_t left) { return read(file.Number(), &bytes[at], left); });
  });
  return bytes;
}

void WriteAtomic(const Path& path, std::string_view bytes) {
  if (path.has_parent_path()) CreateFolder(path.parent_path());
  // The temporary file sits beside the target, as "a/b" and "a/b.tmp", since a rename cannot cross
  // file systems.
  const Path temporary = path.string() + ".tmp";
  // Outside the `try`, because WriteToDisk clears up after itself.
  WriteToDisk(temporary, bytes);
  try {
    // Move throws only if the rename did not happen, so the temporary file is still there to be
    // removed.
    Move(temporary, path);
  } catch (const FileError&) {
    unlink(temporary.c_str());
    throw;
  }
}

void CreateFolder(const Path& path) {
  // An existing folder takes no CreateFolder step, so neither the claim nor the guard can refuse
  // it.
  if (IsFolder(path)) return;
  Run(FileStep::CreateFolder, path, [&](std::error_code& error) { fs::create_directories(path, error); });
}

void Move(const Path& from, const Path& to) {
  MoveUnflushed(from, to);
  FlushFolder(to.parent_path());
}

void MoveUnflushed(const Path& from, const Path& to) {
  // A move needs to write at both ends.
  if (const std::error_code refused = Refusal(FileStep::Move, to)) {
    throw FileError(ActionOf(FileStep::Move), to, refused);
  }
  // Run checks the claim for `from`, which completes the check of both ends. An existing file at
  // `to` is replaced.
  Run(FileStep::Move, from, [&](std::error_code& error) { fs::rename(from, to, error); });
}

void Remove(const Path& path) {
  // A whole tree counts as one step: claim and guard are asked once, and a failure midway can
  // leave part of it removed.
  Run(FileStep::Remove, path, [&](std::error_code& error) { fs::remove_all(path, error); });
}

std::vector<Path> ListFiles(const Path& folder) { return List<fs::directory_iterator>(folder, IsFile); }

std::vector<Path> ListFilesRecursively(const Path& folder) {
  return List<fs::recursive_directory_iterator>(folder, IsFile);
}

std::vector<Path> ListFolders(const Path& folder) { return List<fs::directory_iterator>(folder, IsFolder); }

// Compares device and inode numbers, because the open descriptor follows the folder when it is
// renamed. If "saves" is moved away and made anew, the path leads to another inode and this gives
// false. An empty lock names nothing.
bool FolderLock::Names(const Path& path) const {
  struct stat locked{};
  struct stat named{};
  return _folder && fstat(_folder.Number(), &locked) == 0 && stat(path.c_str(), &named) == 0 &&
         locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

// The lock belongs to this opening of the folder, so a second call conflicts even within one
// process. It ends when the descriptor closes, and close-on-exec keeps started programs from
// holding it on.
FolderLock LockFolder(const Path& folder) {
  Descriptor file;
  bool isHeldElsewhere = false;
  Run(FileStep::Lock, folder, [&](std::error_code& error) {
    // Reading a folder is all that locking it asks, so one that may not be written to is still told apart.
    file = Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!file) {
      error = LastError();
    } else if (flock(file.Number(), LOCK_EX | LOCK_NB) != 0) {
      // Being held by another is an expected answer and gives an empty lock; other failures throw
      // through Run.
      isHeldElsewhere = errno == EWOULDBLOCK;
      if (!isHeldElsewhere) error = LastError();
    }
  });
  return isHeldElsewhere ? FolderLock() : FolderLock(std::move(file));
}

void Claim(const Path& folder, FolderLock lock) {
  // The old claim and its lock go first, whether or not a new one follows.
  claim.reset();
  if (!folder.empty()) claim = Claimed{.folder = folder.lexically_normal(), .lock = std::move(lock)};
}

// False without a claim, although writes then go ahead.
bool IsClaimHeld() { return claim && claim->lock.Names(claim->folder); }

std::error_code NotHeld() {
  // Error categories are compared by address, so there must be a single instance for reasons to
  // match.
  static const NotHeldCategory category;
  return {1, category};
}

// An empty function takes the guard away.
void SetStepGuard(StepGuard guard) { stepGuard = std::move(guard); }

}  // namespace Files
}  // namespace lk
