#include "Engine/Platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>

namespace lk {

FileError::FileError(std::string_view action, const std::filesystem::path& path, std::error_code reason)
    : std::runtime_error("Cannot " + std::string(action) + " '" + path.string() + "': " + reason.message()),
      _path(path),
      _reason(reason) {}

namespace Files {
namespace {

namespace fs = std::filesystem;

StepGuard stepGuard;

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
  std::error_code error = stepGuard ? stepGuard(step, path) : std::error_code();
  if (!error) operation(error);
  if (error) throw FileError(ActionOf(step), path, error);
}

std::error_code LastError() { return {errno, std::generic_category()}; }

/// Calls `transfer` with what is left of `size` bytes until all have been moved.
template <class Transfer>
std::error_code TransferAll(size_t size, Transfer transfer) {
  for (size_t done = 0; done < size;) {
    const ssize_t count = transfer(done, size - done);
    if (count > 0) done += static_cast<size_t>(count);
    if (count == 0) return std::make_error_code(std::errc::io_error);
    if (count < 0 && errno != EINTR) return LastError();
  }
  return {};
}

void WriteToDisk(const Path& path, std::string_view bytes) {
  Descriptor file;
  Run(FileStep::CreateTemporary, path, [&](std::error_code& error) {
    file = Descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file) error = LastError();
  });
  Run(FileStep::Write, path, [&](std::error_code& error) {
    error = TransferAll(bytes.size(), [&](size_t at, size_t left) { return write(file.Number(), &bytes[at], left); });
  });
  Run(FileStep::Flush, path, [&](std::error_code& error) {
    if (fsync(file.Number()) != 0) error = LastError();
  });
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
    bytes.resize(size);
    error = TransferAll(size, [&](size_t at, size_t left) { return read(file.Number(), &bytes[at], left); });
  });
  return bytes;
}

void WriteAtomic(const Path& path, std::string_view bytes) {
  if (path.has_parent_path()) CreateFolder(path.parent_path());
  const Path temporary = path.string() + ".tmp";
  try {
    WriteToDisk(temporary, bytes);
    Move(temporary, path);
  } catch (const FileError&) {
    unlink(temporary.c_str());
    throw;
  }
}

void CreateFolder(const Path& path) {
  if (IsFolder(path)) return;
  Run(FileStep::CreateFolder, path, [&](std::error_code& error) { fs::create_directories(path, error); });
}

void Move(const Path& from, const Path& to) {
  MoveUnflushed(from, to);
  FlushFolder(to.parent_path());
}

void MoveUnflushed(const Path& from, const Path& to) {
  Run(FileStep::Move, from, [&](std::error_code& error) { fs::rename(from, to, error); });
}

void Remove(const Path& path) {
  Run(FileStep::Remove, path, [&](std::error_code& error) { fs::remove_all(path, error); });
}

std::vector<Path> ListFiles(const Path& folder) { return List<fs::directory_iterator>(folder, IsFile); }

std::vector<Path> ListFilesRecursively(const Path& folder) {
  return List<fs::recursive_directory_iterator>(folder, IsFile);
}

std::vector<Path> ListFolders(const Path& folder) { return List<fs::directory_iterator>(folder, IsFolder); }

FileLock Lock(const Path& path) {
  Descriptor file;
  bool isHeldElsewhere = false;
  Run(FileStep::Lock, path, [&](std::error_code& error) {
    file = Descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
    // A folder that may not be written to still tells one copy from two, as long as the file is there.
    if (!file) file = Descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) {
      error = LastError();
    } else if (flock(file.Number(), LOCK_EX | LOCK_NB) != 0) {
      isHeldElsewhere = errno == EWOULDBLOCK;
      if (!isHeldElsewhere) error = LastError();
    }
  });
  return isHeldElsewhere ? FileLock() : FileLock(std::move(file));
}

void SetStepGuard(StepGuard guard) { stepGuard = std::move(guard); }

}  // namespace Files
}  // namespace lk
