/*
 * Checks when a project's stage files count as held by another window, and where they go when the
 * project's folder cannot be written. A lock file alone does not block; only a live holder of the
 * lock named by StageLockName does. A refusal raises EInOutError and leaves the stage count, the
 * file name and the disk as they were. A read-only folder is simulated by swapping
 * platform::FolderCheck, which sends the stage files to the user work folder until a Save As into
 * a writable folder brings them back beside the project.
 */
#include "project/stage_location.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/errors.h"
#include "platform/file_lock.h"
#include "platform/folders.h"
#include "project/program_data.h"
#include "project/stage_count.h"
#include "project/stage_files.h"
#include "project/stage_project_files.h"
#include "project/stage_test_host.h"
#include "support/fixtures.h"
#include "support/scripted_prompt.h"

namespace fs = std::filesystem;

namespace {

using platform::TFileLock;

class StageLocationTest : public testing::Test {
 protected:
  void SetUp() override {
    NewProject();
    // Every test starts from a new project named wall.kv4d in its own temporary folder.
    ProgramData->FileName = file;
  }

  // The exact refusal text CheckStageFilesFree must raise; \r separates the message's lines.
  static std::string OpenElsewhere(const std::string& name) {
    return "The project " + name +
           " is already open as a staged project in another KORVEN 2012 window.\rIts stage files can be worked "
           "on in one window at a time.";
  }

  testsupport::TempDir dir;
  // This works only because dir is declared above file, so it is built first.
  const std::string file = dir.File("wall.kv4d");
  TStageTestHost host;
  testsupport::ScriptedPrompter prompt;
};

TEST_F(StageLocationTest, AProjectIsOpenElsewhereOnlyWhileAnotherHolderHasItsLock) {
  EXPECT_NO_THROW(CheckStageFilesFree(file)) << "never staged";
  // An empty file under the lock's name with no holder, as a program that ended leaves behind.
  testsupport::WriteBytes(StageLockName(file), "");
  EXPECT_NO_THROW(CheckStageFilesFree(file)) << "left by a program that ended";

  ApplyStageCount(2);
  EXPECT_NO_THROW(CheckStageFilesFree(file)) << "this project's own";
  ApplyStageCount(1);
  // Going back to one stage removes the lock file, not just releases it.
  EXPECT_FALSE(fs::exists(StageLockName(file)));

  // A second lock on the same name stands in for another window that works on the project.
  TFileLock other(StageLockName(file));
  ASSERT_EQ(other.Acquire(), TFileLock::TResult::Acquired);
  try {
    CheckStageFilesFree(file);
    ADD_FAILURE() << "no refusal";
  } catch (const EInOutError& error) {
    EXPECT_EQ(error.Message(), OpenElsewhere(file));
  }
}

TEST_F(StageLocationTest, StagesAreNotMadeWhereAnotherHolderWorks) {
  TFileLock other(StageLockName(file));
  ASSERT_EQ(other.Acquire(), TFileLock::TResult::Acquired);
  EXPECT_THROW(ApplyStageCount(3), EInOutError);
  EXPECT_EQ(ProgramData->StageCount, 1);
  EXPECT_FALSE(fs::exists(StageFileName(file, 1)));

  // Nor is a Save As let loose on such a project's stage files.
  const std::string mine = dir.File("mine.kv4d");
  // The project is moved to mine.kv4d and staged there, so the only stage files in the way belong
  // to the held wall.kv4d.
  ProgramData->FileName = mine;
  ApplyStageCount(2);
  EXPECT_THROW(SaveStagedProjectAs(file), EInOutError);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(ProgramData->FileName, mine);
}

// The super-user may write anywhere but on a read-only file system, which
// the check stands for here.
TEST_F(StageLocationTest, AFolderThatCannotBeWrittenKeepsItsStageFilesInTheWorkFolder) {
  // This is static so the capture-less lambda below can read it.
  static std::string readOnly;
  readOnly = dir.Path();
  const platform::TFolderCheck saved = platform::FolderCheck();
  // Only the temporary folder reports EROFS; every other folder checks as writable (0).
  platform::FolderCheck() = [](const std::string& folder) { return folder == readOnly ? EROFS : 0; };

  ApplyStageCount(2);
  const std::string aside = ProgramData->StageBase();
  EXPECT_TRUE(StageFilesNeedNewName());
  // An rfind at position 0 that returns 0 means the stage base starts with the work folder.
  EXPECT_EQ(aside.rfind(platform::UserWorkFolder(), 0), 0u) << aside;
  EXPECT_TRUE(fs::exists(StageFileName(aside, 2)));
  EXPECT_FALSE(fs::exists(StageFileName(file, 1)));
  EXPECT_THROW(SaveStagedProjectAs(dir.File("again.kv4d")), EInOutError);

  testsupport::TempDir mine;
  SaveStagedProjectAs(mine.File("wall.kv4d"));
  // The real check is restored before the expectations that follow. Only ASSERTs could skip this,
  // and none come earlier.
  platform::FolderCheck() = saved;

  EXPECT_FALSE(StageFilesNeedNewName());
  EXPECT_EQ(ProgramData->StageBase(), mine.File("wall.kv4d"));
  EXPECT_TRUE(fs::exists(mine.File("wall.st2")));
  EXPECT_FALSE(fs::exists(StageFileName(aside, 2)));
  EXPECT_FALSE(fs::exists(StageLockName(aside)));
  EXPECT_TRUE(platform::IsLockHeld(StageLockName(mine.File("wall.kv4d"))));
}

}  // namespace
