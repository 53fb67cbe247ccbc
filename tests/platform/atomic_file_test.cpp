#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "support/fixtures.h"
#include "support/scripted_file_calls.h"

namespace {

namespace fs = std::filesystem;
using platform::WriteFileAtomically;
using testsupport::ReadBytes;
using testsupport::ScriptedFileCalls;
using testsupport::TempDir;
using testsupport::WriteBytes;

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Names in the folder, so that a leftover temporary file shows.
std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFile, KeepsThePermissionBits) {
  for (const mode_t mode : std::initializer_list<mode_t>{0600, 0644, 0640, 0755}) {
    TempDir dir;
    const std::string file = dir.File("wall.kv4d");
    WriteBytes(file, "old");
    ASSERT_EQ(chmod(file.c_str(), mode), 0);
    WriteFileAtomically(file, "new bytes");
    EXPECT_EQ(ReadBytes(file), "new bytes");
    EXPECT_EQ(ModeOf(file), mode) << std::oct << mode;
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"wall.kv4d"});
  }
}

TEST(AtomicFile, ANewFileGetsWhatTheUmaskLeaves) {
  TempDir dir;
  const mode_t mask = umask(022);
  WriteFileAtomically(dir.File("new.kv4d"), "");
  umask(mask);
  EXPECT_EQ(ReadBytes(dir.File("new.kv4d")), "");
  EXPECT_EQ(ModeOf(dir.File("new.kv4d")), 0644);
}

// Links stay links; the file at the end of the chain takes the bytes, also
// a missing one, and a relative link counts from its own folder.
TEST(AtomicFile, WritesThroughSymbolicLinks) {
  struct Case {
    const char* name;
    // Each link and what it holds; "@" stands for the folder.
    std::vector<std::pair<std::string, std::string>> links;
    std::string written;  // the name written to
    std::string target;   // the file that gets the bytes
    bool targetExists;
  };
  const Case cases[] = {
      {"one link", {{"link", "real"}}, "link", "real", true},
      {"a chain", {{"first", "second"}, {"second", "real"}}, "first", "real", true},
      {"relative into another folder", {{"sub/link", "../real"}}, "sub/link", "real", true},
      {"absolute", {{"link", "@/real"}}, "link", "real", true},
      {"dangling", {{"link", "later"}}, "link", "later", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::create_directory(dir.File("sub"));
    if (c.targetExists) {
      WriteBytes(dir.File(c.target), "old");
      ASSERT_EQ(chmod(dir.File(c.target).c_str(), 0600), 0);
    }
    for (const auto& [link, holds] : c.links) {
      const std::string to = holds[0] == '@' ? dir.Path() + holds.substr(1) : holds;
      fs::create_symlink(to, dir.File(link));
    }
    WriteFileAtomically(dir.File(c.written), "new");
    for (const auto& [link, holds] : c.links) EXPECT_TRUE(fs::is_symlink(dir.File(link))) << link;
    EXPECT_EQ(ReadBytes(dir.File(c.target)), "new");
    if (c.targetExists) {
      EXPECT_EQ(ModeOf(dir.File(c.target)), 0600);
    }
    EXPECT_FALSE(fs::is_symlink(dir.File(c.target)));
  }
}

// What the message says: the path and the system's reason.
std::string WriteErrorText(const std::string& path, int error) {
  return "The file " + path + " cannot be written.\r" + std::strerror(error);
}

// Every failure names the path written to and why, leaves what was there
// and removes the temporary file.
TEST(AtomicFile, AFailedWriteKeepsTheOldFile) {
  TempDir dir;
  const std::string file = dir.File("wall.kv4d");
  WriteBytes(file, "old");
  // shown: the path as the message shows it, when not the path itself.
  const auto expectFailure = [&](const std::string& path, int error, const std::string& shown = {}) {
    try {
      WriteFileAtomically(path, std::string(4096, 'x'));
      ADD_FAILURE() << "no error for " << path;
    } catch (const EInOutError& failure) {
      EXPECT_EQ(failure.Message(), WriteErrorText(shown.empty() ? path : shown, error));
    }
  };

  {
    SCOPED_TRACE("the disk takes only part of the bytes");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    expectFailure(file, EFBIG);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
  }
  {
    SCOPED_TRACE("a folder stands where the file goes");
    // Named in the code page: "taken für".
    fs::create_directory(dir.File("taken f\xc3\xbcr"));
    WriteBytes(dir.File("taken f\xc3\xbcr/inside"), "kept");
    expectFailure(dir.File("taken f\xc3\xbcr"), EISDIR, dir.File("taken f\xfcr"));
    EXPECT_EQ(ReadBytes(dir.File("taken f\xc3\xbcr/inside")), "kept");
  }
  {
    SCOPED_TRACE("a link into a missing folder");
    fs::create_symlink("missing/wall.kv4d", dir.File("dangling"));
    expectFailure(dir.File("dangling"), ENOENT);
  }
  {
    SCOPED_TRACE("links that lead round in a circle");
    fs::create_symlink("loop2", dir.File("loop1"));
    fs::create_symlink("loop1", dir.File("loop2"));
    expectFailure(dir.File("loop1"), ELOOP);
  }
  EXPECT_EQ(ReadBytes(file), "old");
  EXPECT_TRUE(fs::is_symlink(dir.File("dangling")));
  EXPECT_EQ(Listing(dir.Path()),
            (std::vector<std::string>{"dangling", "loop1", "loop2", "taken f\xc3\xbcr", "wall.kv4d"}));
}

// A file the user made read-only is not replaced behind their back, even
// though its folder would let a new file take its name; through a link
// too. The super-user, whom the system lets write anything, is refused as
// well.
TEST(AtomicFile, AReadOnlyFileIsNotReplaced) {
  for (const mode_t mode : std::initializer_list<mode_t>{0444, 0400, 0555}) {
    TempDir dir;
    const std::string file = dir.File("wall.kv4d");
    WriteBytes(file, "old");
    ASSERT_EQ(chmod(file.c_str(), mode), 0);
    fs::create_symlink("wall.kv4d", dir.File("link"));
    for (const std::string& path : {file, dir.File("link")}) {
      try {
        WriteFileAtomically(path, "new");
        ADD_FAILURE() << "replaced " << path << " of mode " << std::oct << mode;
      } catch (const EInOutError& failure) {
        EXPECT_EQ(failure.Message(), WriteErrorText(path, EACCES));
      }
    }
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(ModeOf(file), mode);
    EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{"link", "wall.kv4d"}));
  }
}

// A name as long as the folder takes leaves no room to add to it, so the
// temporary name is no longer than the target's.
TEST(AtomicFile, NamesUpToTheLongestTheFolderTakesCanBeWritten) {
  TempDir dir;
  const long most = pathconf(dir.Path().c_str(), _PC_NAME_MAX);
  ASSERT_GE(most, 255);
  for (const std::size_t length : {240u, 250u, 251u, 252u, 253u, 254u, 255u}) {
    SCOPED_TRACE(length);
    const std::string name = std::string(length - 5, 'w') + ".kv4d";
    WriteFileAtomically(dir.File(name), "first");
    WriteFileAtomically(dir.File(name), "second");
    EXPECT_EQ(ReadBytes(dir.File(name)), "second");
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{name});
    fs::remove(dir.File(name));
  }
}

// The new name lasts a power cut only once the folder is flushed too.
TEST(AtomicFile, TheFolderIsFlushedAfterTheRename) {
  TempDir dir;
  ScriptedFileCalls recorded;
  WriteFileAtomically(dir.File("wall.kv4d"), std::string(4500, 'x'));
  EXPECT_EQ(recorded.calls, (std::vector<std::string>{"sync file", "rename", "sync folder"}));
  EXPECT_EQ(ReadBytes(dir.File("wall.kv4d")), std::string(4500, 'x'));
}

TEST(AtomicFile, AFailureAtAnyStepKeepsTheOldFileAndSaysWhy) {
  struct Case {
    const char* what;
    std::size_t room;  // bytes the disk takes
    int syncError;
    int renameError;
    int reason;
  };
  const Case cases[] = {
      {"a full disk at once", 0, 0, 0, ENOSPC},
      {"a full disk after a part", 1500, 0, 0, ENOSPC},
      {"a full disk before the last byte", 4499, 0, 0, ENOSPC},
      {"the flush fails", std::string::npos, EIO, 0, EIO},
      {"the rename fails", std::string::npos, 0, EXDEV, EXDEV},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string file = dir.File("wall.kv4d");
    WriteBytes(file, "old");
    ScriptedFileCalls recorded;
    recorded.room = c.room;
    recorded.syncError = c.syncError;
    recorded.renameError = c.renameError;
    try {
      WriteFileAtomically(file, std::string(4500, 'x'));
      ADD_FAILURE() << "no error";
    } catch (const EInOutError& failure) {
      EXPECT_EQ(failure.Message(), WriteErrorText(file, c.reason));
    }
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"wall.kv4d"});
  }
}

// Bytes written in parts reach the file only on Commit; a writer given up
// before (an exception on the way) leaves the old file and nothing else.
TEST(AtomicFile, WrittenInPartsAndReplacedOnlyOnCommit) {
  TempDir dir;
  const std::string file = dir.File("wall.kv4d");
  WriteBytes(file, "old");
  {
    platform::TAtomicFile written(file);
    EXPECT_TRUE(written.Write("new "));
    EXPECT_TRUE(written.Write("bytes"));
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(Listing(dir.Path()).size(), 2u);
  }
  EXPECT_EQ(ReadBytes(file), "old");
  EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"wall.kv4d"});

  platform::TAtomicFile written(file);
  written.Write("new ");
  written.Write("bytes");
  written.Commit();
  EXPECT_EQ(ReadBytes(file), "new bytes");
  EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"wall.kv4d"});

  // After a failed write the rest is dropped and Commit says why.
  ScriptedFileCalls recorded;
  recorded.room = 3;
  platform::TAtomicFile cut(file);
  EXPECT_FALSE(cut.Write("newer"));
  EXPECT_FALSE(cut.Write("bytes"));
  EXPECT_THROW(cut.Commit(), EInOutError);
  EXPECT_EQ(ReadBytes(file), "new bytes");
  EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"wall.kv4d"});
}

}  // namespace
