/*
 * Exercises file operations in a real folder and makes chosen steps fail on demand. The step guard
 * is asked about each step of an operation, and an error code it returns makes that step fail,
 * which reaches the caller as a FileError. The guard and the claim on a folder are static state
 * that outlasts a test, so a test that sets one clears it before it ends.
 */
#include "Engine/Platform/Files.h"

#include <sys/stat.h>

#include <functional>
#include <vector>

#include "Engine/Platform/Paths.h"
#include "Tests/Support/EngineTest.h"

namespace lk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using FilesTest = EngineTest;

TEST_F(FilesTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNoLitter) {
  const auto path = folder.Path() / "new/folder/save";
  // The explicit length keeps the zero byte and what follows it; without it the string would end
  // after "old".
  const std::string old("old\0bytes", 9);
  Files::WriteAtomic(path, old);

  for (const FileStep failing : {FileStep::CreateTemporary, FileStep::Write, FileStep::Flush, FileStep::Move}) {
    // The steps before the chosen one really happen, so the failure has to clean up after them:
    // when Move fails, a complete temporary file already exists.
    Files::SetStepGuard([failing](FileStep step, const Files::Path&) {
      return step == failing ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
    });
    EXPECT_THAT([&] { Files::WriteAtomic(path, "new"); }, ThrowsMessage<FileError>(HasSubstr("No space left")));
    EXPECT_EQ(Files::Read(path), old);
    EXPECT_THAT(Files::ListFiles(path.parent_path()), ElementsAre(path));
  }

  Files::SetStepGuard({});
  Files::WriteAtomic(path, "new");
  EXPECT_EQ(Files::Read(path), "new");
}

TEST_F(FilesTest, OnlyRegularFilesAreRead) {
  ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
  // Opening a pipe that nobody writes to would normally block, and /dev/zero never ends, so a Read
  // that did not check the kind of file could hang here.
  for (const auto& path :
       {folder.Path() / "missing", folder.Path(), folder.Path() / "pipe", Files::Path("/dev/zero")}) {
    EXPECT_THAT([&] { Files::Read(path); }, ThrowsMessage<FileError>(HasSubstr(path.string())));
  }
}

TEST_F(FilesTest, OnlyWhatIsNotThereCountsAsNoFile) {
  const auto& root = folder.Path();
  folder.Write("file", "");
  std::filesystem::create_symlink("loop", root / "loop");
  EXPECT_TRUE(Files::IsFile(root / "file"));
  EXPECT_TRUE(Files::IsFolder(root));
  // Nothing can exist below a missing folder or below a plain file, so both get a simple no. A
  // link that leads to itself leaves the question unanswered, and that throws.
  for (const auto& path : {root / "missing", root / "missing/file", root / "file/below"}) {
    EXPECT_FALSE(Files::IsFile(path)) << path;
    EXPECT_FALSE(Files::IsFolder(path)) << path;
  }
  EXPECT_THAT([&] { Files::IsFile(root / "loop/file"); }, ThrowsMessage<FileError>(HasSubstr("symbolic links")));
  EXPECT_THROW(Files::ListFolders(root / "loop"), FileError);

  // As a folder without the right to search it answers.
  Files::SetStepGuard([](FileStep step, const Files::Path&) {
    return step == FileStep::Inspect ? std::make_error_code(std::errc::permission_denied) : std::error_code();
  });
  EXPECT_THAT([&] { Files::IsFolder(root); }, ThrowsMessage<FileError>(HasSubstr("Permission denied")));
  Files::SetStepGuard({});
}

TEST_F(FilesTest, AFolderIsLockedOnceUntilItsHolderLetsGo) {
  const auto path = folder.Path() / "data";
  Files::CreateFolder(path);
  {
    const Files::FolderLock first = Files::LockFolder(path);
    EXPECT_TRUE(first);
    // A second lock fails even within the same process, and it does so by giving an empty handle.
    // The first is released by its destructor at the end of the block.
    EXPECT_FALSE(Files::LockFolder(path));
  }
  EXPECT_TRUE(Files::LockFolder(path));
  EXPECT_THROW(Files::LockFolder(folder.Path() / "missing"), FileError);
}

// A claim is where every write passes: whatever the caller, nothing is written unless the lock holds the folder.
TEST_F(FilesTest, OnlyTheHolderOfAClaimedFolderWritesInIt) {
  const auto data = folder.Path() / "data";
  const auto outside = folder.Path() / "outside";
  Files::CreateFolder(data / "slot");
  Files::WriteAtomic(data / "slot/kept", "kept");
  // The lambdas refer to the path passed in, so it must outlive the list. Once writing is allowed
  // their order matters too: slot is moved to moved, which the next write then removes.
  const auto writes = [&](const Files::Path& at) {
    return std::vector<std::function<void()>>{
        [&] { Files::WriteAtomic(at / "file", "new"); }, [&] { Files::CreateFolder(at / "folder"); },
        [&] { Files::Move(at / "slot", at / "moved"); }, [&] { Files::Remove(at / "moved"); },
        [&] { Files::Move(outside / "brought", at / "in"); }};
  };
  const auto expectRefused = [&] {
    for (const auto& write : writes(data)) {
      EXPECT_THAT(write, ThrowsMessage<FileError>(HasSubstr("held by another process")));
    }
    EXPECT_EQ(Files::Read(data / "slot/kept"), "kept");
    EXPECT_EQ(Files::ListFilesRecursively(data), std::vector<Files::Path>{data / "slot/kept"});
    EXPECT_FALSE(Files::IsFolder(data / "folder"));
  };
  Files::WriteAtomic(outside / "brought", "brought");

  {
    // While this lock is held, the LockFolder below yields an empty one. A claim with an empty
    // lock refuses writes inside data and leaves other folders alone.
    const Files::FolderLock elsewhere = Files::LockFolder(data);
    Files::Claim(data, Files::LockFolder(data));
    expectRefused();
    Files::WriteAtomic(outside / "free", "free");
  }

  // A folder put in the place of the locked one is another folder.
  Files::Claim({}, {});
  // Possible only because the claim was dropped just before: moving data would count as a write in
  // it.
  Files::Move(data, folder.Path() / "away");
  Files::CreateFolder(data / "slot");
  Files::WriteAtomic(data / "slot/kept", "kept");
  // This lock is held, but on the folder now called away and not on the new one at the claimed
  // path.
  Files::Claim(data, Files::LockFolder(folder.Path() / "away"));
  expectRefused();

  Files::Claim(data, Files::LockFolder(data));
  for (const auto& write : writes(data)) EXPECT_NO_THROW(write());
  Files::Claim({}, {});
}

TEST_F(FilesTest, FoldersAreListedMovedAndRemovedWhole) {
  const auto& root = folder.Path();
  for (const char* file : {"b/2", "a/deep/1", "top"}) folder.Write(file, "");
  Files::Move(root / "b", root / "c");
  EXPECT_THAT(Files::ListFolders(root), ElementsAre(root / "a", root / "c"));
  EXPECT_THAT(Files::ListFilesRecursively(root), ElementsAre(root / "a/deep/1", root / "c/2", root / "top"));
  EXPECT_THROW(Files::Move(root / "c", root / "a"), FileError);

  Files::Remove(root / "a");
  // Removing what is already gone is not an error.
  Files::Remove(root / "a");
  EXPECT_THAT(Files::ListFolders(root / "a"), ElementsAre());
}

TEST_F(FilesTest, ThePersistentFolderFollowsAnAbsoluteDataHome) {
  EXPECT_EQ(Paths::PersistentData(), folder.Path() / "lanternkeep");
  // A relative XDG_DATA_HOME is ignored, which leaves .local/share under HOME.
  setenv("XDG_DATA_HOME", "relative", 1);
  setenv("HOME", "/home/keeper", 1);
  EXPECT_EQ(Paths::PersistentData(), "/home/keeper/.local/share/lanternkeep");
}

}  // namespace
}  // namespace lk
