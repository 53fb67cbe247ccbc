// The File commands without a main window: new, open, save, save as, the
// save question, closing and the recent files, answered by the scripted
// prompter, with a fake window that records what it was told.

#include "app/shell/file_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/run/run_results.h"
#include "gridtable/grid_table.h"
#include "platform/file_lock.h"
#include "platform/folders.h"
#include "project/main_host.h"
#include "project/program_data.h"
#include "project/project_modified.h"
#include "project/project_notice.h"
#include "project/project_tables.h"
#include "project/stage_count.h"
#include "project/stage_files.h"
#include "project/stage_host.h"
#include "project/stage_location.h"
#include "project/stage_switching.h"
#include "support/fixtures.h"
#include "support/scripted_prompt.h"

using platform::Answer;
using Kind = testsupport::PromptRecord::Kind;
using Route = app::TFileCommands::TOpenRoute;

namespace {

// The save question that New, Open and closing ask while the project has changes; the tests
// compare it character for character.
constexpr const char* kQuestion = "Do you want to save any changes?";
// Pairs of label and pattern, separated by "|". The filter index counts from 1 in this order:
// Choice(file, 3) picks the version 2.0 entry and Choice(file, 4) picks All Files.
constexpr const char* kFilter =
    "Korven 2012 (*.kv4d)|*.kv4d|Korven 3.0 (*.kvd)|*.kvd|Korven 2.0 (*.kvd)|*.kvd|All Files (*.*)|*.*";

// The main window as the file commands, the project code and the stage
// machinery reach it, registered as the program registers its own.
class TFakeWindow final : public app::TFileCommandsHost, public TStageHost {
 public:
  // Registering lets the project and stage code reach this fake. The destructor unregisters in the
  // reverse order, so no global keeps a pointer to a destroyed window.
  TFakeWindow() {
    RegisterMainHost(this);
    RegisterStageHost(this);
  }
  ~TFakeWindow() override {
    RegisterStageHost(nullptr);
    RegisterMainHost(nullptr);
  }
  TFakeWindow(const TFakeWindow&) = delete;
  TFakeWindow& operator=(const TFakeWindow&) = delete;

  void SetCaption(const std::string& text) override { caption = text; }
  // Counts every commit attempt. Returning false makes the file commands stop before the save
  // question, as the MayClose test shows.
  bool DeactivateActiveChild() override {
    ++commits;
    return !refuseCommit;
  }
  void CloseAllChildren() override { ++closes; }
  void RecentFilesChanged() override { ++recentWrites; }
  void SetStatusText(const std::string& text) override { status = text; }

  // The start value "unset" tells a text that was never set apart from one that was set to empty.
  std::string caption = "unset";
  std::string status = "unset";
  bool refuseCommit = false;  // the active child holds an entry it does not take
  int commits = 0;
  int closes = 0;
  int recentWrites = 0;  // times the recent files went to the settings
};

}  // namespace

class FileCommandsTest : public testing::Test {
 protected:
  // The working folder moves into the temporary folder before Start, so the new project's name,
  // NewWall.kv4d, lands there. Start(std::nullopt) gives every test the same new project.
  FileCommandsTest() : previousFolder_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir.Path());
    files.Start(std::nullopt);
  }

  ~FileCommandsTest() override {
    // Any prompt that the script did not prepare is counted in unexpected; checking it here covers
    // every test.
    EXPECT_EQ(prompt.unexpected, 0) << "a question or dialog nobody scripted";
    std::filesystem::current_path(previousFolder_);
  }

  // A project file written by the project writer, titled title.
  std::string WriteProject(const std::string& name, const std::string& title = "Test Wall") {
    // Starts from a fresh project and writes it with the project's own SaveToFile. That file is
    // left as the open project, which callers replace with files.New() or NewProject() when they
    // need to.
    NewProject();
    ProgramData->Title = title;
    ProgramData->FileName = dir.File(name);
    ProgramData->SaveToFile();
    return ProgramData->FileName;
  }

  // The open project, modified, titled "Edited".
  static void Edit() {
    ProgramData->Title = "Edited";
    // Setting the title alone raises no save question, as the unchanged-project test shows. The
    // modified flag is what makes New and closing ask.
    SetProjectModified(true);
  }

  // filterIndex 1 is the current layout, the first pair in kFilter.
  static platform::FileChoice Choice(const std::string& fileName, int filterIndex = 1) {
    return platform::FileChoice{fileName, filterIndex};
  }

  std::vector<Kind> Kinds() const {
    std::vector<Kind> kinds;
    // The kinds in the order shown, so a test can check both which prompts appeared and their
    // sequence.
    for (const auto& record : prompt.shown) kinds.push_back(record.kind);
    return kinds;
  }

  int SaveDialogs() const {
    // Counts only the save dialogs, so the notices and questions shown between them do not affect
    // the total.
    return static_cast<int>(std::count_if(prompt.shown.begin(), prompt.shown.end(),
                                          [](const auto& r) { return r.kind == Kind::SaveFile; }));
  }

 private:
  std::filesystem::path previousFolder_;

 protected:
  testsupport::TempDir dir;
  testsupport::ScriptedPrompter prompt;
  TFakeWindow window;
  app::TRunResults results;
  // Declared after window and results, which it holds by reference, so it is built after them and
  // destroyed before them.
  app::TFileCommands files{window, results};
};

TEST_F(FileCommandsTest, StartWithoutAnArgumentMakesANewProject) {
  EXPECT_EQ(ProgramData->FileName, dir.File("NewWall.kv4d"));
  EXPECT_EQ(ProgramData->Title, "New Wall");
  EXPECT_EQ(window.caption, "KORVEN 2012.4.2 - NewWall.kv4d");
  // An unstaged project sets the status text to empty rather than leaving it untouched.
  EXPECT_EQ(window.status, "");
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(FileCommandsTest, OpenReadsTheChosenFileAndNamesIt) {
  const std::string file = WriteProject("wall.kv4d", "Opened Wall");
  // New replaces the project that WriteProject left open, so the title checked below can only come
  // from the read.
  files.New();
  prompt.files.emplace_back(Choice(file));
  files.Open();

  ASSERT_EQ(Kinds(), (std::vector<Kind>{Kind::OpenFile, Kind::Plain}));
  const auto& request = prompt.shown[0].request;
  EXPECT_EQ(request.title, "Open");
  EXPECT_EQ(request.filter, kFilter);
  EXPECT_EQ(request.defaultExt, "kvd");
  // The notice and the caption show the file name with its first letter in capitals, while
  // FileName keeps the exact path.
  EXPECT_EQ(prompt.shown[1].text, "Data file: Wall.kv4d, has been read by KORVEN 2012");
  EXPECT_EQ(ProgramData->Title, "Opened Wall");
  EXPECT_EQ(ProgramData->FileName, file);
  EXPECT_EQ(window.caption, "KORVEN 2012.4.2 - Wall.kv4d");
  EXPECT_EQ(files.RecentFiles().Entry(0), file);
  EXPECT_EQ(window.recentWrites, 1);
  // After opening, the working folder is the opened file's folder.
  EXPECT_EQ(std::filesystem::current_path().string(), dir.Path());
  EXPECT_FALSE(IsProjectModified());
}

TEST_F(FileCommandsTest, ACurrentProjectThroughAllFilesIsReadAsCurrent) {
  const std::string file = WriteProject("wall.kv4d", "Any Filter");
  // The file is rewritten with three pile section rows. Opening it through filter 4 (All Files)
  // must still read the current layout and get all three rows back.
  ProjectTables().PileSect.SetRowCount(3);
  ProgramData->SaveToFile();
  files.New();
  prompt.files.emplace_back(Choice(file, 4));
  files.Open();
  EXPECT_EQ(prompt.Last(), "Data file: Wall.kv4d, has been read by KORVEN 2012");
  EXPECT_EQ(ProgramData->Title, "Any Filter");
  EXPECT_EQ(ProjectTables().PileSect.RowCount(), 3);
}

TEST_F(FileCommandsTest, ACancelledOpenKeepsTheProject) {
  Edit();
  // No lets the open go on past the save question, but the cancelled dialog replaces nothing: the
  // edited title stays and no recent entry is added.
  prompt.answers.push_back(Answer::No);
  prompt.files.emplace_back(std::nullopt);
  files.Open();
  EXPECT_EQ(ProgramData->Title, "Edited");
  EXPECT_EQ(files.RecentFiles().Count(), 0);
}

TEST_F(FileCommandsTest, NewAsksNothingForAnUnchangedProject) {
  ProgramData->Title = "Unchanged";
  // Cleared so that the check below proves New wrote the caption again.
  window.caption.clear();
  files.New();
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(ProgramData->Title, "New Wall");
  EXPECT_EQ(window.caption, "KORVEN 2012.4.2 - NewWall.kv4d");
}

TEST_F(FileCommandsTest, SaveQuestionCancelKeepsEverything) {
  Edit();
  // Cancel stops New before anything is discarded, so both the title and the modified flag
  // survive.
  prompt.answers.push_back(Answer::Cancel);
  files.New();
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(prompt.shown[0].kind, Kind::YesNoCancel);
  EXPECT_EQ(ProgramData->Title, "Edited");
  EXPECT_TRUE(IsProjectModified());
}

TEST_F(FileCommandsTest, SaveQuestionNoDiscardsTheChanges) {
  Edit();
  prompt.answers.push_back(Answer::No);
  files.New();
  EXPECT_EQ(ProgramData->Title, "New Wall");
  EXPECT_FALSE(IsProjectModified());
}

TEST_F(FileCommandsTest, SaveQuestionYesSavesANamedProjectFirst) {
  const std::string file = WriteProject("named.kv4d", "Named");
  Edit();
  prompt.answers.push_back(Answer::Yes);
  files.New();
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(ProgramData->Title, "New Wall");
  // Reading the file back shows that Yes wrote the edited title into named.kv4d before New
  // replaced the project.
  NewProject();
  ASSERT_EQ(OpenProject(file, 1), TReadOutcome::Complete);
  EXPECT_EQ(ProgramData->Title, "Edited");
}

TEST_F(FileCommandsTest, SaveQuestionYesWithACancelledSaveAsStops) {
  Edit();
  prompt.answers.push_back(Answer::Yes);
  // NewWall.kv4d was never written, so Yes leads to Save As. Cancelling that dialog stops New and
  // leaves the name, the title and the modified flag.
  prompt.files.emplace_back(std::nullopt);
  files.New();
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::YesNoCancel, Kind::SaveFile}));
  EXPECT_EQ(ProgramData->Title, "Edited");
  EXPECT_EQ(ProgramData->FileName, dir.File("NewWall.kv4d"));
  EXPECT_TRUE(IsProjectModified());
}

TEST_F(FileCommandsTest, ATableEditedInItsWindowCountsAsAChange) {
  // A table's own changed flag counts as a change even though SetProjectModified was never called.
  ProjectTables().SoilLayer.SetChanged(true);
  prompt.answers.push_back(Answer::Cancel);
  files.New();
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kQuestion});
}

// A child that refuses its edits keeps the program open without a question;
// otherwise closing asks as New does.
TEST_F(FileCommandsTest, ClosingCommitsTheActiveChildBeforeTheSaveQuestion) {
  Edit();
  window.refuseCommit = true;
  // The refused commit ends MayClose before any prompt, so the scripted answers below are still
  // unused.
  EXPECT_FALSE(files.MayClose());
  EXPECT_EQ(window.commits, 1);
  EXPECT_TRUE(prompt.shown.empty());

  window.refuseCommit = false;
  // One answer per MayClose call: Cancel keeps the program open and No lets it close. Each call
  // commits first, so commits ends at 1 + 2 = 3.
  prompt.answers = {Answer::Cancel, Answer::No};
  EXPECT_FALSE(files.MayClose());
  EXPECT_TRUE(files.MayClose());
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{kQuestion, kQuestion}));
  EXPECT_EQ(window.commits, 3);
}

TEST_F(FileCommandsTest, SaveOfANewProjectGoesThroughSaveAs) {
  Edit();
  const std::string file = dir.File("first.kv4d");
  prompt.files.emplace_back(Choice(file));
  const int closes = window.closes;
  int renames = 0;
  // Counts the Renamed notices while the subscription lives, which is until the end of the test.
  const TProjectSubscription notices([&renames](TProjectChange change) {
    if (change == TProjectChange::Renamed) ++renames;
  });
  EXPECT_TRUE(files.Save());
  ASSERT_EQ(prompt.shown.size(), 1u);
  const auto& request = prompt.shown[0].request;
  // The title carries the current name, and the dialog offers only the current layout's filter and
  // extension.
  EXPECT_EQ(request.title, "Save NewWall.kv4d As");
  EXPECT_EQ(request.fileName, dir.File("NewWall.kv4d"));
  EXPECT_EQ(request.defaultExt, "kv4d");
  EXPECT_EQ(request.filter, "Korven 2012 (*.kv4d)|*.kv4d");
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(ProgramData->FileName, file);
  EXPECT_EQ(window.caption, "KORVEN 2012.4.2 - First.kv4d");
  EXPECT_EQ(files.RecentFiles().Entry(0), file);
  EXPECT_EQ(window.recentWrites, 1);
  EXPECT_FALSE(IsProjectModified());
  // The windows named after the old name go; the others hear of the new.
  EXPECT_EQ(window.closes, closes + 1);
  EXPECT_EQ(renames, 1);

  // Named now: the next save writes without asking.
  Edit();
  EXPECT_TRUE(files.Save());
  // Still one prompt in total, so the second Save showed no dialog.
  EXPECT_EQ(prompt.shown.size(), 1u);
  EXPECT_FALSE(IsProjectModified());
}

TEST_F(FileCommandsTest, SaveOfAnOlderProjectOffersTheCurrentExtension) {
  const std::string older = dir.File("old.kvd");
  // The older-layout bytes must stay untouched: Save proposes the same base name with .kv4d and
  // writes there instead.
  testsupport::WriteBytes(older, "older layout\r\n");
  ProgramData->FileName = older;
  prompt.files.emplace_back(Choice(dir.File("old.kv4d")));
  EXPECT_TRUE(files.Save());
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].request.fileName, dir.File("old.kv4d"));
  EXPECT_EQ(prompt.shown[0].request.title, "Save Old.kv4d As");
  EXPECT_EQ(testsupport::ReadBytes(older), "older layout\r\n");
  EXPECT_TRUE(std::filesystem::exists(dir.File("old.kv4d")));
  EXPECT_EQ(ProgramData->FileName, dir.File("old.kv4d"));
}

TEST_F(FileCommandsTest, SaveAsUnderAnOlderExtensionWritesTheCurrentOne) {
  Edit();
  prompt.files.emplace_back(Choice(dir.File("wall.kvd")));
  EXPECT_TRUE(files.SaveAs());
  // A chosen .kvd name is written under .kv4d, and the .kvd file is never created.
  EXPECT_FALSE(std::filesystem::exists(dir.File("wall.kvd")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("wall.kv4d")));
  EXPECT_EQ(ProgramData->FileName, dir.File("wall.kv4d"));

  // The name it writes instead is not replaced without asking.
  testsupport::WriteBytes(dir.File("other.kv4d"), "keep me");
  // An upper-case .KVD maps to other.kv4d as well. That file exists, so the replace question comes
  // first, and No leaves both the file and the project's name.
  prompt.files.emplace_back(Choice(dir.File("other.KVD")));
  prompt.answers.push_back(platform::Answer::No);
  EXPECT_FALSE(files.SaveAs());
  // Messages use "\r" as their line break.
  EXPECT_EQ(prompt.Last(), "Other.kv4d already exists.\rDo you want to replace it?");
  EXPECT_EQ(testsupport::ReadBytes(dir.File("other.kv4d")), "keep me");
  EXPECT_EQ(ProgramData->FileName, dir.File("wall.kv4d"));
}

TEST_F(FileCommandsTest, AFailedSaveAsKeepsTheNameAndTheChanges) {
  Edit();
  // The folder does not exist, so the write fails and an Information message reports it. The name,
  // the caption, the modified flag and the recent list all stay as they were.
  prompt.files.emplace_back(Choice(dir.File("missing-folder/x.kv4d")));
  EXPECT_FALSE(files.SaveAs());
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::SaveFile, Kind::Information}));
  EXPECT_EQ(ProgramData->FileName, dir.File("NewWall.kv4d"));
  EXPECT_EQ(window.caption, "KORVEN 2012.4.2 - NewWall.kv4d");
  EXPECT_TRUE(IsProjectModified());
  EXPECT_EQ(files.RecentFiles().Count(), 0);
  EXPECT_EQ(window.recentWrites, 0);
}

TEST_F(FileCommandsTest, APartialReadShowsNoNoticeAndItsSaveAsksForTheName) {
  const std::string file = WriteProject("cut.kv4d", "Cut Short");
  const std::string whole = testsupport::ReadBytes(file);
  // Keeps the first two lines. The inner find gives the first newline and the outer find the
  // second, and + 1 keeps that newline: "a\nb\nc\n" becomes substr(0, 4), which is "a\nb\n".
  const std::string cut = whole.substr(0, whole.find('\n', whole.find('\n') + 1) + 1);
  testsupport::WriteBytes(file, cut);
  files.New();
  prompt.files.emplace_back(Choice(file));
  files.Open();
  // A partial read shows an Information message in place of the read notice, and keeps what was
  // read, here the title.
  ASSERT_EQ(Kinds(), (std::vector<Kind>{Kind::OpenFile, Kind::Information}));
  EXPECT_EQ(ProgramData->Title, "Cut Short");
  EXPECT_FALSE(IsProjectModified());

  // A partly read file is not overwritten without asking: Save opens the dialog under the file's
  // own name, and cancelling leaves its bytes as they were.
  prompt.files.emplace_back(std::nullopt);
  EXPECT_FALSE(files.Save());
  ASSERT_EQ(prompt.shown.back().kind, Kind::SaveFile);
  EXPECT_EQ(prompt.shown.back().request.fileName, file);
  EXPECT_EQ(testsupport::ReadBytes(file), cut);

  // Choosing the same name confirms it, and from then on Save writes without a dialog.
  prompt.files.emplace_back(Choice(file));
  EXPECT_TRUE(files.Save());
  EXPECT_TRUE(files.Save());  // once confirmed, saved without asking
  EXPECT_EQ(SaveDialogs(), 2);
}

TEST_F(FileCommandsTest, RecentFilesMoveToTheTopAndTheEleventhDropsTheOldest) {
  std::vector<std::string> names;
  for (int i = 1; i <= 11; ++i) names.push_back(WriteProject("w" + std::to_string(i) + ".kv4d"));
  // Each open puts its file at the top, so after ten opens Entry(k) is names[9 - k].
  for (int i = 0; i < 10; ++i) files.OpenFileName(names[static_cast<std::size_t>(i)], std::nullopt);
  EXPECT_EQ(files.RecentFiles().Entry(0), names[9]);
  EXPECT_EQ(files.RecentFiles().Entry(9), names[0]);

  // names[5] sits at Entry(4). Moving it to the top shifts names[9], names[8], names[7] and
  // names[6] down one place, to Entry(1) through Entry(4), while names[4] stays at Entry(5).
  files.OpenFileName(names[5], std::nullopt);  // the fifth entry
  EXPECT_EQ(files.RecentFiles().Entry(0), names[5]);
  EXPECT_EQ(files.RecentFiles().Entry(4), names[6]);
  EXPECT_EQ(files.RecentFiles().Entry(5), names[4]);

  // An eleventh distinct file pushes names[0] off the end, so the count stays at 10.
  files.OpenFileName(names[10], std::nullopt);
  EXPECT_EQ(files.RecentFiles().Count(), 10);
  EXPECT_EQ(files.RecentFiles().Entry(0), names[10]);
  EXPECT_EQ(files.RecentFiles().Entry(9), names[1]);
  // Ten opens, one move and one addition make 12 writes.
  EXPECT_EQ(window.recentWrites, 12);  // each change went to the settings
}

TEST_F(FileCommandsTest, OpeningTheFirstRecentFileAgainWritesNoSettings) {
  const std::string file = WriteProject("same.kv4d");
  files.OpenFileName(file, std::nullopt);
  ASSERT_EQ(window.recentWrites, 1);
  // "./same.kv4d" is recognised as the file already at the top, so the list does not change and
  // nothing is written.
  files.OpenFileName(dir.File("./same.kv4d"), std::nullopt);
  EXPECT_EQ(window.recentWrites, 1);
  EXPECT_EQ(files.RecentFiles().Count(), 1);
}

// From the command line a file gives no notice and stays off the list.
TEST_F(FileCommandsTest, AFileOpenedAtStartJoinsNoList) {
  const std::string file = WriteProject("start.kv4d", "At Start");
  NewProject();
  // "start" has no extension, yet the file opened is start.kv4d.
  files.Start("start");
  EXPECT_EQ(ProgramData->Title, "At Start");
  EXPECT_EQ(ProgramData->FileName, file);
  EXPECT_EQ(window.caption, "KORVEN 2012.4.2 - Start.kv4d");
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(files.RecentFiles().Count(), 0);
  EXPECT_EQ(window.recentWrites, 0);

  // The command-line route gives no notice and adds nothing to the list, even for a file that is
  // already open.
  files.OpenFileName(file, std::nullopt, Route::CommandLine);
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(files.RecentFiles().Count(), 0);
}

TEST_F(FileCommandsTest, AnEmptyRecentEntryOpensNothing) {
  Edit();
  // The list is empty, so entry 0 opens nothing and not even the save question appears, although
  // the project was edited.
  files.OpenRecent(0);
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(ProgramData->Title, "Edited");
}

// A read that fails, a file gone since it was listed among them, leaves a
// new project (never a blank one under the file's name) and the recent
// files as they were.
TEST_F(FileCommandsTest, AFailedReadMakesANewProjectAndLeavesTheRecentList) {
  const std::string gone = WriteProject("gone.kv4d");
  const std::string good = WriteProject("good.kv4d");
  files.OpenFileName(gone, std::nullopt);
  files.OpenFileName(good, std::nullopt);
  std::filesystem::remove(gone);
  const std::string bad = dir.File("bad.kv4d");
  std::filesystem::copy_file(testsupport::FixturePath("main/bad_soil_type.kv4d"), bad);
  const std::string folder = dir.File("folder.kv4d");
  std::filesystem::create_directory(folder);
  // Each case pairs a way of opening with the single message it must show.
  struct Case {
    std::function<void()> open;
    std::string message;
  } cases[] = {
      {[&] { files.OpenRecent(1); }, "The file " + gone + " cannot be read:\rNo such file or directory"},
      {[&] { files.OpenFileName(folder, std::nullopt); }, "The file " + folder + " cannot be read:\rIs a directory"},
      {[&] { files.OpenFileName(bad, std::nullopt); },
       "Error on Line 11 Item 1\rA soil type from 1 to 7 was expected but not found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    prompt.shown.clear();
    c.open();
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{c.message});  // no notice
    EXPECT_EQ(ProgramData->FileName, dir.File("NewWall.kv4d"));
    EXPECT_EQ(ProgramData->Title, "New Wall");
    EXPECT_EQ(window.caption, "KORVEN 2012.4.2 - NewWall.kv4d");
    EXPECT_EQ(files.RecentFiles().Count(), 2);
    EXPECT_EQ(files.RecentFiles().Entry(0), good);
    EXPECT_EQ(files.RecentFiles().Entry(1), gone);
    // Nothing to overwrite: the first save asks for a name.
    prompt.files.emplace_back(std::nullopt);
    EXPECT_FALSE(files.Save());
    EXPECT_EQ(prompt.shown.back().request.fileName, dir.File("NewWall.kv4d"));
  }
}

// Opening reads the engine's results beside the project; the outcome is
// the results flag.
TEST_F(FileCommandsTest, OpeningReadsThePlotDataBesideTheProject) {
  const std::string file = WriteProject("english.kv4d");
  files.OpenFileName(file, std::nullopt);
  // No .kv4p file lies beside the project, so no results are loaded.
  EXPECT_FALSE(results.Loaded());

  // The results file shares the project's base name and takes the .kv4p extension.
  std::filesystem::copy_file(testsupport::FixturePath("plot/english.kv4p"), dir.File("english.kv4p"));
  files.OpenFileName(file, std::nullopt);
  EXPECT_TRUE(results.Loaded());
  EXPECT_GT(results.Graphs().pltDef.LineCount(), 0);
}

// Without its stage files a staged project could be saved nowhere, so one
// whose stage files cannot be written does not open.
TEST_F(FileCommandsTest, AStagedProjectWhoseStageFilesCannotBeWrittenDoesNotOpen) {
  const std::string file = WriteProject("staged.kv4d", "Staged");
  ApplyStageCount(3);
  ASSERT_TRUE(files.Save());
  // The stage 2 file becomes a folder that is not empty, so writing it fails with EISDIR.
  const std::string blocked = StageFileName(file, 2);
  std::filesystem::remove(blocked);
  std::filesystem::create_directory(blocked);
  testsupport::WriteBytes(blocked + "/in the way", "");
  files.New();
  prompt.shown.clear();
  // Reset so the check below shows that the failed open set the status back to empty.
  window.status = "unset";

  files.OpenFileName(file, std::nullopt);

  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{"The file " + blocked + " cannot be written.\r" + std::strerror(EISDIR)});
  EXPECT_EQ(ProgramData->FileName, dir.File("NewWall.kv4d"));
  // A stage count of 1 confirms that the project in place is the new one and not a partly opened
  // staged one.
  EXPECT_EQ(ProgramData->StageCount, 1);
  EXPECT_EQ(window.caption, "KORVEN 2012.4.2 - NewWall.kv4d");
  EXPECT_EQ(window.status, "");
  EXPECT_EQ(files.RecentFiles().Count(), 0);
}

// Opening a staged project splits it into its stage files again; while
// another window has them, that would throw away its stage edits.
TEST_F(FileCommandsTest, AStagedProjectOpenElsewhereIsNotOpenedAgain) {
  const std::string file = WriteProject("staged.kv4d", "Staged");
  ApplyStageCount(2);
  ASSERT_TRUE(files.Save());
  files.New();
  // The other window: its lock and an edit in its stage file.
  platform::TFileLock other(StageLockName(file));
  ASSERT_EQ(other.Acquire(), platform::TFileLock::TResult::Acquired);
  testsupport::WriteBytes(StageFileName(file, 2), "edited over there\r\n");
  WriteProject("shown.kv4d", "Shown");
  // Opening a different project first lets the checks show that the failed open kept it.
  files.OpenFileName(ProgramData->FileName, std::nullopt);
  prompt.shown.clear();

  files.OpenFileName(file, std::nullopt);

  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{"The project " + file +
                                     " is already open as a staged project in another KORVEN 2012 "
                                     "window.\rIts stage files can be worked on in one window at a time."});
  EXPECT_EQ(ProgramData->Title, "Shown");
  EXPECT_EQ(window.caption, "KORVEN 2012.4.2 - Shown.kv4d");
  // The other window's edit in stage 2 survives, so the stage files were not split again.
  EXPECT_EQ(testsupport::ReadBytes(StageFileName(file, 2)), "edited over there\r\n");
}

// A lock whose holder has gone (a crash) is taken over; the project's own
// lock goes with the project.
TEST_F(FileCommandsTest, AStagedProjectHoldsItsStageFilesWhileOpen) {
  const std::string file = WriteProject("staged.kv4d", "Staged");
  ApplyStageCount(2);
  ASSERT_TRUE(files.Save());
  files.New();
  const std::string lock = StageLockName(file);
  // An empty lock file with no holder, as a program that ended would leave it.
  testsupport::WriteBytes(lock, "");  // left by a program that ended

  files.OpenFileName(file, std::nullopt);

  EXPECT_EQ(ProgramData->StageCount, 2);
  EXPECT_EQ(window.status, "Construction Stage Number: 1");
  EXPECT_TRUE(platform::IsLockHeld(lock));
  files.New();
  // New releases the lock and deletes its file, and also clears the status text.
  EXPECT_FALSE(std::filesystem::exists(lock));
  EXPECT_EQ(window.status, "");
}

// A colleague's staged project on a share this user may only read: it opens
// with its stage files in the user's work folder, and Save asks where the
// project is to go.
TEST_F(FileCommandsTest, AStagedProjectInAReadOnlyFolderOpensAndSavesUnderANewName) {
  testsupport::TempDir share;
  NewProject();
  ProgramData->FileName = share.File("staged.kv4d");
  ProgramData->Title = "Colleague";
  ApplyStageCount(3);
  ASSERT_TRUE(files.Save());
  const std::string file = ProgramData->FileName;
  files.New();
  for (int stage = 1; stage <= 3; ++stage) std::filesystem::remove(StageFileName(file, stage));
  const std::string bytes = testsupport::ReadBytes(file);
  // readOnly is static so that the captureless lambda below can use it.
  static std::string readOnly;
  readOnly = share.Path();
  const platform::TFolderCheck saved = platform::FolderCheck();
  // Only the share reports EROFS; every other folder reports 0. The previous check is saved and
  // put back after Save.
  platform::FolderCheck() = [](const std::string& folder) { return folder == readOnly ? EROFS : 0; };
  prompt.shown.clear();

  files.OpenFileName(file, std::nullopt);

  EXPECT_EQ(ProgramData->Title, "Colleague");
  EXPECT_EQ(ProgramData->StageCount, 3);
  // Nothing is written to the share: the stage files go to another base, read back through
  // StageBase.
  for (int stage = 1; stage <= 3; ++stage) EXPECT_FALSE(std::filesystem::exists(StageFileName(file, stage)));
  const std::string aside = ProgramData->StageBase();
  EXPECT_NE(aside, file);
  EXPECT_TRUE(std::filesystem::exists(StageFileName(aside, 3)));
  SwitchStage(2);
  EXPECT_EQ(ProgramData->CurrentStage, 2);

  const std::string mine = dir.File("mine.kv4d");
  // Replaces the whole queue of choices with the one name for Save's dialog.
  prompt.files = {Choice(mine)};
  EXPECT_TRUE(files.Save());
  platform::FolderCheck() = saved;

  EXPECT_EQ(prompt.shown.back().kind, Kind::SaveFile);
  EXPECT_EQ(testsupport::ReadBytes(file), bytes) << "the colleague's file stays";
  EXPECT_EQ(ProgramData->FileName, mine);
  EXPECT_EQ(ProgramData->StageBase(), mine);
  for (int stage = 1; stage <= 3; ++stage) {
    EXPECT_TRUE(std::filesystem::exists(StageFileName(mine, stage)));
    // The stage files move from the aside base to the new name, and the lock follows them.
    EXPECT_FALSE(std::filesystem::exists(StageFileName(aside, stage)));
  }
  EXPECT_TRUE(platform::IsLockHeld(StageLockName(mine)));
  EXPECT_EQ(window.caption, "KORVEN 2012.4.2 - Mine.kv4d");
}

// A version 2.0 file taken for version 3.0 (its extension says so) meets an
// iteration count where the stage count belongs; what was read still saves.
TEST_F(FileCommandsTest, AVersion2FileReadAsVersion3CanBeSaved) {
  const std::string two = dir.File("two.kvd");
  std::filesystem::copy_file(testsupport::FixturePath("main/version2.kvd"), two);
  files.OpenFileName(two, std::nullopt);
  // Only an Information message appears, with no read notice, yet the open still goes through.
  EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::Information});
  // The stage count stays at 1 even though an iteration count was read in its place.
  EXPECT_EQ(ProgramData->StageCount, 1);

  prompt.files.emplace_back(Choice(dir.File("two.kv4d")));
  EXPECT_TRUE(files.Save());
  EXPECT_EQ(prompt.shown.back().kind, Kind::SaveFile);
  EXPECT_TRUE(std::filesystem::exists(dir.File("two.kv4d")));
  EXPECT_FALSE(IsProjectModified());
}

// Names are the file system's bytes from the dialog to the disk and back;
// the caption holds them as they are, messages in the code page.
TEST_F(FileCommandsTest, NamesWithUmlautsAreSavedListedAndReopened) {
  std::filesystem::create_directory(dir.File("W\xc3\xa4nde"));
  const std::string file = dir.File("W\xc3\xa4nde/St\xc3\xbctzwand.kv4d");
  Edit();
  prompt.files.emplace_back(Choice(file));
  ASSERT_TRUE(files.SaveAs());
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(window.caption, "KORVEN 2012.4.2 - St\xc3\xbctzwand.kv4d");
  EXPECT_EQ(files.RecentFiles().Entry(0), file);

  files.New();
  // Reopening by the listed entry shows that the list kept exactly the bytes given to the dialog.
  files.OpenRecent(0);
  EXPECT_EQ(prompt.Last(), "Data file: St\xfctzwand.kv4d, has been read by KORVEN 2012");
  EXPECT_EQ(ProgramData->FileName, file);
  EXPECT_EQ(ProgramData->Title, "Edited");

  prompt.files.emplace_back(std::nullopt);
  EXPECT_FALSE(files.SaveAs());
  EXPECT_EQ(prompt.shown.back().request.title, "Save St\xfctzwand.kv4d As");
  EXPECT_EQ(prompt.shown.back().request.fileName, file);
}

TEST_F(FileCommandsTest, OlderProjectsAreReadInTheirOwnLayouts) {
  const std::string three = dir.File("three.kvd");
  const std::string two = dir.File("two.kvd");
  std::filesystem::copy_file(testsupport::FixturePath("main/version3.kvd"), three);
  std::filesystem::copy_file(testsupport::FixturePath("main/version2.kvd"), two);

  // Not chosen in the dialog: ".kvd" is read as version 3.0, whose single
  // surcharge becomes three rows.
  files.OpenFileName(three, std::nullopt);
  EXPECT_EQ(prompt.Last(), "Data file: Three, has been read by KORVEN 2012");
  EXPECT_EQ(ProgramData->Title, "Version Three");
  EXPECT_EQ(ProjectTables().SurchargeTable.RowCount(), 3);
  EXPECT_EQ(window.caption, "KORVEN 2012.4.2 - Three");

  // The dialog's third filter reads version 2.0: layer thicknesses add up.
  prompt.files.emplace_back(Choice(two, 3));
  files.Open();
  EXPECT_EQ(prompt.Last(), "Data file: Two, has been read by KORVEN 2012");
  EXPECT_EQ(ProgramData->Title, "Version Two");
  ASSERT_EQ(ProjectTables().NewSoil.RowCount(), 2);
  EXPECT_EQ(ProjectTables().NewSoil.Cells(1, 1).AsFloat(), 15.0L);
}
