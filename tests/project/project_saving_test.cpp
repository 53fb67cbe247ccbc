/*
 * Checks saving a project: SaveNeedsNewName decides when Save must ask for a name, and SaveProject
 * writes the data file under the current or a new name and clears the modified state. A failed
 * Save As changes neither the name nor the modified state. Each test gets its own fixture and so
 * its own temporary directory.
 */
#include "project/project_saving.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/errors.h"
#include "project/program_data.h"
#include "project/project_file_names.h"
#include "project/project_modified.h"
#include "project/stage_count.h"
#include "project/stage_files.h"
#include "project/stage_test_host.h"
#include "support/fixtures.h"
#include "support/scripted_prompt.h"

namespace fs = std::filesystem;

namespace {

class ProjectSavingTest : public testing::Test {
 protected:
  // A project named A.kv4d in stageCount stages, modified.
  void MakeProject(int stageCount) {
    NewProject();
    ProgramData->FileName = dir.File("A.kv4d");
    // A fresh project is used as is for one stage; only larger counts are applied.
    if (stageCount > 1) ApplyStageCount(stageCount);
    SetProjectModified(true);
  }

  testsupport::TempDir dir;
  TStageTestHost host;
  testsupport::ScriptedPrompter prompt;
};

TEST_F(ProjectSavingTest, SaveAsksForANameWhereTheProjectHasNoneToWriteTo) {
  NewProject();
  // Save asks when the name is the new-project name, a .kvd file, or when stage files lie aside; a
  // .kv4d name with nothing aside is written as is.
  const struct {
    std::string fileName;
    std::string stagesAside;
    bool asks;
  } cases[] = {
      {NewProjectFileName(), "", true},
      {kNewProjectName, "", true},
      {dir.File("old.kvd"), "", true},
      {dir.File("wall.kv4d"), "", false},
      {dir.File("wall.kv4d"), dir.File("aside.kv4d"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName + " " + c.stagesAside);
    ProgramData->FileName = c.fileName;
    ProgramData->StageFilesAside = c.stagesAside;
    // Two stages go with files aside and one without, so each case describes a consistent project.
    ProgramData->StageCount = c.stagesAside.empty() ? 1 : 2;
    EXPECT_EQ(SaveNeedsNewName(), c.asks);
  }
  ProgramData->StageFilesAside.clear();
}

// Staged or not, Save writes under the project's own name and Save As under
// the new one, which the project then carries with its stage files.
TEST_F(ProjectSavingTest, SaveAndSaveAsWriteTheProjectDataFileStagedOrNot) {
  for (int stages : {1, 3}) {
    SCOPED_TRACE(stages);
    // The temporary directory is shared by both passes, so files from the one-stage pass are
    // removed before the three-stage pass checks what exists.
    for (const char* name : {"A.kv4d", "B.kv4d", "A.st1", "B.st1", "B.st3"}) fs::remove(dir.File(name));
    MakeProject(stages);

    SaveProject();
    EXPECT_TRUE(fs::exists(dir.File("A.kv4d")));
    EXPECT_EQ(ProgramData->FileName, dir.File("A.kv4d"));
    EXPECT_FALSE(IsProjectModified());

    SetProjectModified(true);
    SaveProject(dir.File("B.kv4d"));
    EXPECT_TRUE(fs::exists(dir.File("B.kv4d")));
    EXPECT_EQ(ProgramData->FileName, dir.File("B.kv4d"));
    EXPECT_EQ(ProgramData->StageBase(), dir.File("B.kv4d"));
    // Save As carries the stage files along: the last stage's file exists under the new name only
    // when the project is staged.
    EXPECT_EQ(fs::exists(StageFileName(dir.File("B.kv4d"), stages)), stages > 1);
    EXPECT_FALSE(IsProjectModified());
  }
}

TEST_F(ProjectSavingTest, AFailedSaveAsKeepsTheNameAndTheModifiedState) {
  for (int stages : {1, 3}) {
    SCOPED_TRACE(stages);
    MakeProject(stages);
    EXPECT_THROW(SaveProject(dir.File("missing/B.kv4d")), EInOutError);
    EXPECT_EQ(ProgramData->FileName, dir.File("A.kv4d"));
    EXPECT_TRUE(IsProjectModified());
    // The failing save must not create the missing directory.
    EXPECT_FALSE(fs::exists(dir.File("missing")));
  }
}

}  // namespace
