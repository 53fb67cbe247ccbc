/*
 * Exercises splitting a project file into per-stage files and joining them back. It covers naming
 * stage files after the project, cutting at the lines that open each later stage, and removing
 * stage files beyond the count. Line ends are read in any form and written as CRLF. Names that
 * clash with stage files are refused, and a missing, unreadable or unwritable file leaves the
 * existing files as they were. StageText builds stage text with known line counts, so a split or a
 * join can be compared byte for byte with what went in.
 */
#include "project/stage_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "support/fixtures.h"

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::TempDir;
using testsupport::WriteBytes;

namespace {

// One stage as the stage writer leaves it: its first line, filler lines and
// its number last.
std::string StageText(int stage, int lineCount, const std::string& title = "Wall with three stages") {
  std::string text = (stage == 1 ? title : " Stage No : " + std::to_string(stage)) + "\r\n";
  for (int i = 2; i < lineCount; ++i) text += "  " + std::to_string(stage * 100 + i) + "  1.5  2\r\n";
  return text + std::to_string(stage) + "\r\n";
}

// Sorted so a listing compares equal whatever order the directory yields.
std::vector<std::string> FilesIn(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Counting LF gives the line count because every line StageText writes ends in CRLF.
int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

TEST(StageFileName, ReplacesOrAppendsTheExtension) {
  const struct {
    const char* name;
    int stage;
    const char* expected;
  } cases[] = {
      {"/d/A.kv4d", 1, "/d/A.st1"}, {"/d/A.kvd", 5, "/d/A.st5"},      {"/d/A", 2, "/d/A.st2"},
      {"/d.x/A", 3, "/d.x/A.st3"},  {"/d/A.b.kv4d", 4, "/d/A.b.st4"}, {"/d/A.st1", 1, "/d/A.st1"},
  };
  // The last dot of the file name is replaced, a dot in a folder name is not, a name with no
  // extension gets one appended, and a name already ending .st1 maps to itself.
  for (const auto& c : cases) EXPECT_EQ(StageFileName(c.name, c.stage), c.expected) << c.name;
  // Stage 6 lies outside the stage range, so the name is refused by an assertion.
  EXPECT_THROW(StageFileName("/d/A.kv4d", 6), EAssertionFailed);
}

TEST(StageSplit, CutsAtTheMarksAndJoinsBackLineForLine) {
  TempDir dir;
  const std::string project = dir.File("wall.kv4d");
  const std::string original = StageText(1, 40) + StageText(2, 35) + StageText(3, 38);
  WriteBytes(project, original);

  SplitStageFile(project, 3);

  const int lengths[] = {40, 35, 38};
  for (int stage = 1; stage <= 3; ++stage) {
    const std::string text = ReadBytes(dir.File("wall.st" + std::to_string(stage)));
    EXPECT_EQ(text, StageText(stage, lengths[stage - 1])) << "stage " << stage;
    EXPECT_EQ(LineCount(text), lengths[stage - 1]);
  }
  fs::remove(project);
  // Source and target are the same name, so the join rebuilds the deleted project file from the
  // three stage files, and those files stay afterwards.
  JoinStageFiles(project, project, 3);
  EXPECT_EQ(ReadBytes(project), original);
  EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"wall.kv4d", "wall.st1", "wall.st2", "wall.st3"}));
}

TEST(StageSplit, RemovesLeftoverStageFilesOfAnEarlierVersion) {
  TempDir dir;
  const std::string project = dir.File("wall.kv4d");
  WriteBytes(project, StageText(1, 5) + StageText(2, 5) + StageText(3, 5));
  WriteBytes(dir.File("wall.st4"), "old stage 4\r\n");
  WriteBytes(dir.File("wall.st5"), "old stage 5\r\n");

  // The project holds three stages, so the leftover .st4 and .st5 files are deleted.
  SplitStageFile(project, 3);

  EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"wall.kv4d", "wall.st1", "wall.st2", "wall.st3"}));
}

TEST(StageSplit, ATitleHoldingTheMarkDoesNotCutTheFile) {
  TempDir dir;
  const std::string project = dir.File("wall.kv4d");
  const std::string title = "Pit wall Stage No : 7 revised";
  WriteBytes(project, StageText(1, 6, title) + StageText(2, 4));

  SplitStageFile(project, 2);

  // The mark inside the title line does not open a new stage, so stage 1 keeps all six of its
  // lines.
  EXPECT_EQ(ReadBytes(dir.File("wall.st1")), StageText(1, 6, title));
  EXPECT_EQ(ReadBytes(dir.File("wall.st2")), StageText(2, 4));
}

TEST(StageSplit, ReadsCrAndLfLineEndsAndWritesCrLf) {
  TempDir dir;
  const std::string project = dir.File("wall.kv4d");
  // A lone CR, a lone LF and CRLF each end one line, and a last line with no end still counts;
  // every line written ends in CRLF.
  WriteBytes(project, "Title\r 1 2\n1\r\n Stage No : 2\r\n 3 4\r2");

  SplitStageFile(project, 2);

  EXPECT_EQ(ReadBytes(dir.File("wall.st1")), "Title\r\n 1 2\r\n1\r\n");
  EXPECT_EQ(ReadBytes(dir.File("wall.st2")), " Stage No : 2\r\n 3 4\r\n2\r\n");
}

TEST(StageSplit, KeepsTheLinesOfASixthStageWithTheFifth) {
  TempDir dir;
  const std::string project = dir.File("wall.kv4d");
  std::string original;
  for (int stage = 1; stage <= 6; ++stage) original += StageText(stage, 3);
  WriteBytes(project, original);

  SplitStageFile(project, 5);

  // With five stages, everything from the sixth mark on stays in stage 5's file, and joining
  // restores the original exactly.
  EXPECT_EQ(ReadBytes(dir.File("wall.st5")), StageText(5, 3) + StageText(6, 3));
  JoinStageFiles(project, project, 5);
  EXPECT_EQ(ReadBytes(project), original);
}

TEST(StageSplit, WritesNoFileForAStageTheFileDoesNotHold) {
  TempDir dir;
  const std::string project = dir.File("wall.kv4d");
  WriteBytes(project, StageText(1, 4) + StageText(2, 4));

  // Three stages are asked for but the file holds two, so no .st3 file is written.
  SplitStageFile(project, 3);

  EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"wall.kv4d", "wall.st1", "wall.st2"}));
}

TEST(StageSplit, RefusesAProjectNamedLikeItsOwnStageFile) {
  TempDir dir;
  const std::string project = dir.File("wall.st2");
  const std::string original = StageText(1, 4) + StageText(2, 4);
  WriteBytes(project, original);

  try {
    // Stage 2 would be written over the project file itself, so the split throws, names the file,
    // and leaves it as it was.
    SplitStageFile(project, 2);
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_NE(e.Message().find("wall.st2"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(ReadBytes(project), original);
  EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"wall.st2"});
}

TEST(StageSplit, AnUnreadableProjectFileRaisesAndDeletesNothing) {
  TempDir dir;
  WriteBytes(dir.File("wall.st1"), "kept\r\n");
  // The project file does not exist, so the split throws before any cleanup, and the old .st1
  // survives.
  EXPECT_THROW(SplitStageFile(dir.File("wall.kv4d"), 2), EInOutError);
  EXPECT_EQ(FilesIn(dir), std::vector<std::string>{"wall.st1"});
}

// The message names both files in the code page ("Stützwand").
TEST(StageJoin, AMissingStageFileLeavesTheProjectFileIntact) {
  TempDir dir;
  const std::string project = dir.File("St\xc3\xbctzwand.kv4d");
  const std::string original = StageText(1, 5) + StageText(2, 5) + StageText(3, 5);
  WriteBytes(project, original);
  SplitStageFile(project, 3);
  // Stage 2's file is removed after a clean split, so the join has a gap.
  fs::remove(dir.File("St\xc3\xbctzwand.st2"));

  try {
    JoinStageFiles(project, project, 3);
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    // The message names the missing stage and the project file, with a CR between the two
    // sentences; the project file and the other stage files stay untouched.
    EXPECT_EQ(e.Message(), "The stage file " + dir.File("St\xfctzwand.st2") +
                               " is missing or cannot be read.\rThe file " + dir.File("St\xfctzwand.kv4d") +
                               " was not written.");
  }
  EXPECT_EQ(ReadBytes(project), original);
  EXPECT_EQ(FilesIn(dir),
            (std::vector<std::string>{"St\xc3\xbctzwand.kv4d", "St\xc3\xbctzwand.st1", "St\xc3\xbctzwand.st3"}));
}

TEST(StageFileName, AProjectNamedLikeAStageFileIsRefused) {
  EXPECT_NO_THROW(CheckProjectFileName("/p/wall.kv4d"));
  try {
    // Any path ending in a stage extension is refused, whatever folder it lies in.
    CheckProjectFileName("/p/W\xc3\xa4nde/wall.st2");
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message(),
              "The project data file /p/W\xe4nde/wall.st2 has the extension of a stage file (.st1 to .st5).\r"
              "Please, save the project under another name before using construction stages.");
  }
}

TEST(StageJoin, SaveAsMovesTheStageFilesToTheNewName) {
  TempDir dir;
  const std::string oldName = dir.File("A.kv4d");
  const std::string newName = dir.File("B.kv4d");
  const std::string original = StageText(1, 6) + StageText(2, 7) + StageText(3, 8);
  WriteBytes(oldName, original);
  SplitStageFile(oldName, 3);
  WriteBytes(dir.File("B.st1"), "stale\r\n");
  WriteBytes(dir.File("B.st4"), "stale\r\n");
  WriteBytes(dir.File("B.st5"), "stale\r\n");

  // Joining under a new name replaces the stale B.st1, deletes B.st4 and B.st5 as beyond the three
  // stages, and moves A's stage files to B, while A.kv4d stays.
  JoinStageFiles(newName, oldName, 3);

  EXPECT_EQ(ReadBytes(newName), original);
  EXPECT_EQ(ReadBytes(oldName), original);
  EXPECT_EQ(ReadBytes(dir.File("B.st1")), StageText(1, 6));
  EXPECT_EQ(ReadBytes(dir.File("B.st3")), StageText(3, 8));
  EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"A.kv4d", "B.kv4d", "B.st1", "B.st2", "B.st3"}));
}

TEST(StageJoin, StageNamesSharedByBothNamesAreNotMoved) {
  TempDir dir;
  const std::string oldName = dir.File("A.kvd");
  const std::string newName = dir.File("A.kv4d");
  WriteBytes(oldName, StageText(1, 4) + StageText(2, 4));
  SplitStageFile(oldName, 2);

  // Both names map to the same A.st1 and A.st2, so those files stay in place and hold their
  // stages.
  JoinStageFiles(newName, oldName, 2);

  EXPECT_EQ(ReadBytes(dir.File("A.st1")), StageText(1, 4));
  EXPECT_EQ(ReadBytes(dir.File("A.st2")), StageText(2, 4));
  EXPECT_EQ(ReadBytes(newName), ReadBytes(oldName));
}

TEST(StageJoin, AFailedMoveKeepsTheOldStageFiles) {
  TempDir dir;
  const std::string oldName = dir.File("A.kv4d");
  WriteBytes(oldName, StageText(1, 4) + StageText(2, 4));
  SplitStageFile(oldName, 2);
  // A folder named B.st2 blocks the move, so it fails and both of A's stage files remain.
  fs::create_directory(dir.File("B.st2"));  // nothing can be written under that name

  EXPECT_THROW(JoinStageFiles(dir.File("B.kv4d"), oldName, 2), EInOutError);

  EXPECT_EQ(ReadBytes(dir.File("A.st1")), StageText(1, 4));
  EXPECT_EQ(ReadBytes(dir.File("A.st2")), StageText(2, 4));
}

TEST(StageJoin, RefusesATargetNamedLikeAStageFile) {
  TempDir dir;
  const std::string oldName = dir.File("A.kv4d");
  WriteBytes(oldName, StageText(1, 4) + StageText(2, 4));
  SplitStageFile(oldName, 2);

  // The target would be stage 1's own file, so the join is refused and that file is unchanged.
  EXPECT_THROW(JoinStageFiles(dir.File("A.st1"), oldName, 2), EInOutError);
  EXPECT_EQ(ReadBytes(dir.File("A.st1")), StageText(1, 4));
}

TEST(StageJoin, AnUnwritableTargetKeepsEveryFile) {
  TempDir dir;
  const std::string oldName = dir.File("A.kv4d");
  WriteBytes(oldName, StageText(1, 4) + StageText(2, 4));
  SplitStageFile(oldName, 2);

  // The target folder does not exist, so the join throws and the listing is unchanged: no stage
  // file was moved.
  EXPECT_THROW(JoinStageFiles(dir.File("missing/B.kv4d"), oldName, 2), EInOutError);
  EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"A.kv4d", "A.st1", "A.st2"}));
}
