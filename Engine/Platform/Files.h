#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "Engine/Core/Bytes.h"
#include "Engine/Platform/Descriptor.h"

namespace lk {

/// A file operation that the system refused. The message names the operation, the path and the reason.
class FileError : public std::runtime_error {
 public:
  FileError(std::string_view action, const std::filesystem::path& path, std::error_code reason);

  const std::filesystem::path& Path() const { return _path; }
  std::error_code Reason() const { return _reason; }

 private:
  std::filesystem::path _path;
  std::error_code _reason;
};

/// The steps that file operations are made of.
enum class FileStep { Inspect, Read, List, CreateFolder, CreateTemporary, Write, Flush, Move, Remove, Lock };

/// Every access to the player's files. Whatever fails throws a `FileError`.
namespace Files {

using Path = std::filesystem::path;

/// Whether a file or a folder is there. Only a path that does not exist gives false: when the system cannot tell, as
/// under a folder that may not be searched, this throws, since a folder that is unreachable for a while is not empty.
bool IsFile(const Path& path);
bool IsFolder(const Path& path);
std::filesystem::file_time_type LastWriteTime(const Path& path);

/// The bytes of a regular file.
std::string Read(const Path& path);

/// Replaces the file, creating its folder if need be. After a failure, a kill or a power cut it holds either all of
/// its old bytes or all of the new ones.
void WriteAtomic(const Path& path, std::string_view bytes);
inline void WriteAtomic(const Path& path, ByteView bytes) { WriteAtomic(path, AsText(bytes)); }

void CreateFolder(const Path& path);
/// Renames a file or a folder in one step, and waits until the rename is on the disk.
void Move(const Path& from, const Path& to);
/// Renames without waiting for the disk. A run of renames in one folder that ends with a Move lasts as a whole, at the
/// cost of one wait.
void MoveUnflushed(const Path& from, const Path& to);
/// Removes a file, or a folder with its contents. It need not exist.
void Remove(const Path& path);

/// Listings are sorted, and empty for a folder that does not exist.
std::vector<Path> ListFiles(const Path& folder);
std::vector<Path> ListFilesRecursively(const Path& folder);
std::vector<Path> ListFolders(const Path& folder);

/// An advisory lock on a file, held until this is destroyed or the process ends in any way, a kill included.
class FileLock {
 public:
  FileLock() = default;
  explicit FileLock(Descriptor file) : _file(std::move(file)) {}

  explicit operator bool() const { return static_cast<bool>(_file); }

 private:
  Descriptor _file;
};

/// Locks the file, which is made if need be, for this process. Empty when another process, or another lock of this
/// one, holds it. A file that can only be read is locked all the same; one that cannot be opened at all throws.
FileLock Lock(const Path& path);

/// Asked before each step; a step fails with the error it returns. This is how tests fill the disk.
using StepGuard = std::function<std::error_code(FileStep step, const Path& path)>;
void SetStepGuard(StepGuard guard);

}  // namespace Files
}  // namespace lk
