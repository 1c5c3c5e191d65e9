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

/// A lock on a folder, held until this is destroyed or the process ends in any way, a kill included.
class FolderLock {
 public:
  FolderLock() = default;
  explicit FolderLock(Descriptor folder) : _folder(std::move(folder)) {}

  explicit operator bool() const { return static_cast<bool>(_folder); }
  /// Whether the path still names the locked folder. One that has been moved away, and perhaps replaced, is not it.
  bool Names(const Path& path) const;

 private:
  Descriptor _folder;
};

/// Locks the folder itself for this process, so that nothing inside it can be deleted, or have its mode changed, to
/// undo the lock. Empty when another process, or another lock of this one, holds it; throws when it cannot be locked.
FolderLock LockFolder(const Path& folder);

/// Writes under `folder` go ahead from now on only while `lock` holds the folder that the path names. Every other one
/// there, every one under an empty lock included, throws a `FileError` whose reason is `NotHeld()`; reading is not
/// affected. An empty folder lifts the claim.
void Claim(const Path& folder, FolderLock lock);
/// Whether a claim is in force and its lock holds the folder that its path names.
bool IsClaimHeld();
/// The reason of a write refused by the claim.
std::error_code NotHeld();

/// Asked before each step; a step fails with the error it returns. This is how tests fill the disk.
using StepGuard = std::function<std::error_code(FileStep step, const Path& path)>;
void SetStepGuard(StepGuard guard);

}  // namespace Files
}  // namespace lk
