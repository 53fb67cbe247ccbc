// The File menu's commands: new, open, save, save as, the save question and
// the recent files.

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "app/run/main_graphs.h"
#include "app/shell/main_form_fixture.h"
#include "gridtable/grid_table.h"
#include "platform/file_lock.h"
#include "platform/folders.h"
#include "project/project_tables.h"
#include "project/stage_count.h"
#include "project/stage_files.h"
#include "project/stage_location.h"

using platform::Answer;
using Kind = testsupport::PromptRecord::Kind;

namespace {

constexpr const char* kQuestion = "Do you want to save any changes?";
constexpr const char* kFilter =
    "Korven 2012 (*.kv4d)|*.kv4d|Korven 3.0 (*.kvd)|*.kvd|Korven 2.0 (*.kvd)|*.kvd|All Files (*.*)|*.*";

}  // namespace

class FileCommandsTest : public MainFormTest {
 protected:
  FileCommandsTest() { form->FormShow({}); }

  // The open project, modified, titled "Edited".
  void Edit() {
    ProgramData->Title = "Edited";
    MainForm::SetModified(true);
  }
};

TEST_F(FileCommandsTest, OpenReadsTheChosenFileAndNamesIt) {
  const std::string file = WriteProject("wall.kv4d", "Opened Wall");
  form->FileNewClick();
  prompt.files.push_back(Choice(file));
  form->FileOpenClick();

  ASSERT_EQ(Kinds(), (std::vector<Kind>{Kind::OpenFile, Kind::Plain}));
  const auto& request = prompt.shown[0].request;
  EXPECT_EQ(request.title, "Open");
  EXPECT_EQ(request.filter, kFilter);
  EXPECT_EQ(request.defaultExt, "kvd");
  EXPECT_EQ(prompt.shown[1].text, "Data file: Wall.kv4d, has been read by KORVEN 2012");
  EXPECT_EQ(ProgramData->Title, "Opened Wall");
  EXPECT_EQ(ProgramData->FileName, file);
  EXPECT_EQ(Caption(), "KORVEN 2012.4.2 - Wall.kv4d");
  EXPECT_EQ(form->RecentFiles().Entry(0), file);
  EXPECT_EQ(Setting("File1"), file);
  EXPECT_EQ(std::filesystem::current_path().string(), dir.Path());
  EXPECT_FALSE(MainForm::IsModified());
}

TEST_F(FileCommandsTest, ACurrentProjectThroughAllFilesIsReadAsCurrent) {
  const std::string file = WriteProject("wall.kv4d", "Any Filter");
  ProjectTables().PileSect.SetRowCount(3);
  ProgramData->SaveToFile();
  form->FileNewClick();
  prompt.files.push_back(Choice(file, 4));
  form->FileOpenClick();
  EXPECT_EQ(prompt.Last(), "Data file: Wall.kv4d, has been read by KORVEN 2012");
  EXPECT_EQ(ProgramData->Title, "Any Filter");
  EXPECT_EQ(ProjectTables().PileSect.RowCount(), 3);
}

TEST_F(FileCommandsTest, ACancelledOpenKeepsTheProject) {
  Edit();
  prompt.answers.push_back(Answer::No);
  prompt.files.push_back(std::nullopt);
  form->FileOpenClick();
  EXPECT_EQ(ProgramData->Title, "Edited");
  EXPECT_EQ(form->RecentFiles().Count(), 0);
}

TEST_F(FileCommandsTest, NewAsksNothingForAnUnchangedProject) {
  ProgramData->Title = "Unchanged";
  form->FileNewClick();
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(ProgramData->Title, "New Wall");
  EXPECT_EQ(Caption(), "KORVEN 2012.4.2 - NewWall.kv4d");
}

TEST_F(FileCommandsTest, SaveQuestionCancelKeepsEverything) {
  Edit();
  prompt.answers.push_back(Answer::Cancel);
  form->FileNewClick();
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(prompt.shown[0].kind, Kind::YesNoCancel);
  EXPECT_EQ(ProgramData->Title, "Edited");
  EXPECT_TRUE(MainForm::IsModified());
}

TEST_F(FileCommandsTest, SaveQuestionNoDiscardsTheChanges) {
  Edit();
  prompt.answers.push_back(Answer::No);
  form->FileNewClick();
  EXPECT_EQ(ProgramData->Title, "New Wall");
  EXPECT_FALSE(MainForm::IsModified());
}

TEST_F(FileCommandsTest, SaveQuestionYesSavesANamedProjectFirst) {
  const std::string file = WriteProject("named.kv4d", "Named");
  Edit();
  prompt.answers.push_back(Answer::Yes);
  form->FileNewClick();
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(ProgramData->Title, "New Wall");
  NewProject();
  ASSERT_EQ(OpenProject(file, 1), TReadOutcome::Complete);
  EXPECT_EQ(ProgramData->Title, "Edited");
}

TEST_F(FileCommandsTest, SaveQuestionYesWithACancelledSaveAsStops) {
  Edit();
  prompt.answers.push_back(Answer::Yes);
  prompt.files.push_back(std::nullopt);
  form->FileNewClick();
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::YesNoCancel, Kind::SaveFile}));
  EXPECT_EQ(ProgramData->Title, "Edited");
  EXPECT_EQ(ProgramData->FileName, dir.File("NewWall.kv4d"));
  EXPECT_TRUE(MainForm::IsModified());
}

TEST_F(FileCommandsTest, ATableEditedInItsWindowCountsAsAChange) {
  ProjectTables().SoilLayer.SetChanged(true);
  prompt.answers.push_back(Answer::Cancel);
  form->FileNewClick();
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{kQuestion});
}

TEST_F(FileCommandsTest, SaveOfANewProjectGoesThroughSaveAs) {
  Edit();
  const std::string file = dir.File("first.kv4d");
  prompt.files.push_back(Choice(file));
  EXPECT_TRUE(form->FileSaveClick());
  ASSERT_EQ(prompt.shown.size(), 1u);
  const auto& request = prompt.shown[0].request;
  EXPECT_EQ(request.title, "Save NewWall.kv4d As");
  EXPECT_EQ(request.fileName, dir.File("NewWall.kv4d"));
  EXPECT_EQ(request.defaultExt, "kv4d");
  EXPECT_EQ(request.filter, "Korven 2012 (*.kv4d)|*.kv4d");
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(ProgramData->FileName, file);
  EXPECT_EQ(Caption(), "KORVEN 2012.4.2 - First.kv4d");
  EXPECT_EQ(form->RecentFiles().Entry(0), file);
  EXPECT_FALSE(MainForm::IsModified());

  // Named now: the next save writes without asking.
  Edit();
  EXPECT_TRUE(form->FileSaveClick());
  EXPECT_EQ(prompt.shown.size(), 1u);
  EXPECT_FALSE(MainForm::IsModified());
}

TEST_F(FileCommandsTest, SaveOfAnOlderProjectOffersTheCurrentExtension) {
  const std::string older = dir.File("old.kvd");
  testsupport::WriteBytes(older, "older layout\r\n");
  ProgramData->FileName = older;
  prompt.files.push_back(Choice(dir.File("old.kv4d")));
  EXPECT_TRUE(form->FileSaveClick());
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].request.fileName, dir.File("old.kv4d"));
  EXPECT_EQ(prompt.shown[0].request.title, "Save Old.kv4d As");
  EXPECT_EQ(testsupport::ReadBytes(older), "older layout\r\n");
  EXPECT_TRUE(std::filesystem::exists(dir.File("old.kv4d")));
  EXPECT_EQ(ProgramData->FileName, dir.File("old.kv4d"));
}

TEST_F(FileCommandsTest, SaveAsUnderAnOlderExtensionWritesTheCurrentOne) {
  Edit();
  prompt.files.push_back(Choice(dir.File("wall.kvd")));
  EXPECT_TRUE(form->FileSaveAsClick());
  EXPECT_FALSE(std::filesystem::exists(dir.File("wall.kvd")));
  EXPECT_TRUE(std::filesystem::exists(dir.File("wall.kv4d")));
  EXPECT_EQ(ProgramData->FileName, dir.File("wall.kv4d"));

  // The name it writes instead is not replaced without asking.
  testsupport::WriteBytes(dir.File("other.kv4d"), "keep me");
  prompt.files.push_back(Choice(dir.File("other.KVD")));
  prompt.answers.push_back(platform::Answer::No);
  EXPECT_FALSE(form->FileSaveAsClick());
  EXPECT_EQ(prompt.Last(), "Other.kv4d already exists.\rDo you want to replace it?");
  EXPECT_EQ(testsupport::ReadBytes(dir.File("other.kv4d")), "keep me");
  EXPECT_EQ(ProgramData->FileName, dir.File("wall.kv4d"));
}

TEST_F(FileCommandsTest, AFailedSaveAsKeepsTheNameAndTheChanges) {
  Edit();
  prompt.files.push_back(Choice(dir.File("missing-folder/x.kv4d")));
  EXPECT_FALSE(form->FileSaveAsClick());
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::SaveFile, Kind::Information}));
  EXPECT_EQ(ProgramData->FileName, dir.File("NewWall.kv4d"));
  EXPECT_EQ(Caption(), "KORVEN 2012.4.2 - NewWall.kv4d");
  EXPECT_TRUE(MainForm::IsModified());
  EXPECT_EQ(form->RecentFiles().Count(), 0);
}

TEST_F(FileCommandsTest, APartialReadShowsNoNoticeAndItsSaveAsksForTheName) {
  const std::string file = WriteProject("cut.kv4d", "Cut Short");
  const std::string whole = testsupport::ReadBytes(file);
  testsupport::WriteBytes(file, whole.substr(0, whole.find('\n', whole.find('\n') + 1) + 1));
  form->FileNewClick();
  prompt.files.push_back(Choice(file));
  form->FileOpenClick();
  ASSERT_EQ(Kinds(), (std::vector<Kind>{Kind::OpenFile, Kind::Information}));
  EXPECT_EQ(ProgramData->Title, "Cut Short");
  EXPECT_FALSE(MainForm::IsModified());

  prompt.files.push_back(std::nullopt);
  EXPECT_FALSE(form->FileSaveClick());
  ASSERT_EQ(prompt.shown.back().kind, Kind::SaveFile);
  EXPECT_EQ(prompt.shown.back().request.fileName, file);
  EXPECT_EQ(testsupport::ReadBytes(file), whole.substr(0, whole.find('\n', whole.find('\n') + 1) + 1));

  prompt.files.push_back(Choice(file));
  EXPECT_TRUE(form->FileSaveClick());
  EXPECT_TRUE(form->FileSaveClick());  // once confirmed, saved without asking
  EXPECT_EQ(
      std::count_if(prompt.shown.begin(), prompt.shown.end(), [](const auto& r) { return r.kind == Kind::SaveFile; }),
      2);
}

TEST_F(FileCommandsTest, RecentFilesMoveToTheTopAndTheEleventhDropsTheOldest) {
  std::vector<std::string> files;
  for (int i = 1; i <= 11; ++i) files.push_back(WriteProject("w" + std::to_string(i) + ".kv4d"));
  for (int i = 0; i < 10; ++i) form->OpenFileName(files[static_cast<std::size_t>(i)], std::nullopt);
  EXPECT_EQ(form->RecentFiles().Entry(0), files[9]);
  EXPECT_EQ(form->RecentFiles().Entry(9), files[0]);

  form->OpenFileName(files[5], std::nullopt);  // the fifth entry
  EXPECT_EQ(form->RecentFiles().Entry(0), files[5]);
  EXPECT_EQ(form->RecentFiles().Entry(4), files[6]);
  EXPECT_EQ(form->RecentFiles().Entry(5), files[4]);

  form->OpenFileName(files[10], std::nullopt);
  EXPECT_EQ(form->RecentFiles().Count(), 10);
  EXPECT_EQ(form->RecentFiles().Entry(0), files[10]);
  EXPECT_EQ(form->RecentFiles().Entry(9), files[1]);
  EXPECT_EQ(Setting("File1"), files[10]);
  EXPECT_EQ(Setting("File10"), files[1]);
}

TEST_F(FileCommandsTest, OpeningTheFirstRecentFileAgainWritesNoSettings) {
  const std::string file = WriteProject("same.kv4d");
  form->OpenFileName(file, std::nullopt);
  platform::OpenSettings()->setValue(QStringLiteral("Word Processor"), QStringLiteral("untouched"));
  form->OpenFileName(dir.File("./same.kv4d"), std::nullopt);
  EXPECT_EQ(Setting("Word Processor"), "untouched");
  EXPECT_EQ(form->RecentFiles().Count(), 1);
}

TEST_F(FileCommandsTest, TheFileMenuListsRecentFilesByNumber) {
  std::filesystem::create_directory(dir.File("sub"));
  const std::string inSub = WriteProject("sub/deep.kv4d");
  const std::string here = WriteProject("wall&co.kv4d");
  form->OpenFileName(inSub, std::nullopt);
  form->OpenFileName(here, std::nullopt);  // the current folder is the test folder again
  emit form->FileMenu()->aboutToShow();
  QStringList shown;
  for (QAction* item : form->FileMenu()->actions())
    if (item->isVisible() && !item->isSeparator()) shown << item->text();
  EXPECT_EQ(shown,
            (QStringList{"&New", "&Open...", "&Save", "Save &As...", "1 wall&&co.kv4d", "2 sub/deep.kv4d", "E&xit"}));

  // A recent entry opens after the save question.
  Edit();
  prompt.answers.push_back(Answer::No);
  form->RecentFileClick(1);
  EXPECT_EQ(ProgramData->FileName, inSub);
  EXPECT_EQ(form->RecentFiles().Entry(0), inSub);
}

TEST_F(FileCommandsTest, TheFileMenuDropsDownAfterTheCurrentFolderWasRemoved) {
  const std::string gone = dir.File("gone");
  std::filesystem::create_directory(gone);
  const std::string file = WriteProject("gone/wall.kv4d");
  form->OpenFileName(file, std::nullopt);
  std::filesystem::remove_all(gone);
  EXPECT_NO_THROW(emit form->FileMenu()->aboutToShow());
  QStringList shown;
  for (QAction* item : form->FileMenu()->actions())
    if (item->isVisible() && item->text().startsWith('1')) shown << item->text();
  EXPECT_EQ(shown, QStringList{platform::FromAnsi("1 " + file)});
  std::filesystem::current_path(dir.Path());
}

// A read that fails, a file gone since it was listed among them, leaves a
// new project (never a blank one under the file's name) and the recent
// files as they were.
TEST_F(FileCommandsTest, AFailedReadMakesANewProjectAndLeavesTheRecentList) {
  const std::string gone = WriteProject("gone.kv4d");
  const std::string good = WriteProject("good.kv4d");
  form->OpenFileName(gone, std::nullopt);
  form->OpenFileName(good, std::nullopt);
  std::filesystem::remove(gone);
  const std::string bad = dir.File("bad.kv4d");
  std::filesystem::copy_file(testsupport::FixturePath("main/bad_soil_type.kv4d"), bad);
  const std::string folder = dir.File("folder.kv4d");
  std::filesystem::create_directory(folder);
  struct Case {
    std::function<void()> open;
    std::string message;
  } cases[] = {
      {[&] { form->RecentFileClick(1); }, "The file " + gone + " cannot be read:\rNo such file or directory"},
      {[&] { form->OpenFileName(folder, std::nullopt); }, "The file " + folder + " cannot be read:\rIs a directory"},
      {[&] { form->OpenFileName(bad, std::nullopt); },
       "Error on Line 11 Item 1\rA soil type from 1 to 7 was expected but not found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    prompt.shown.clear();
    c.open();
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{c.message});  // no notice
    EXPECT_EQ(ProgramData->FileName, dir.File("NewWall.kv4d"));
    EXPECT_EQ(ProgramData->Title, "New Wall");
    EXPECT_EQ(Caption(), "KORVEN 2012.4.2 - NewWall.kv4d");
    EXPECT_EQ(form->RecentFiles().Count(), 2);
    EXPECT_EQ(form->RecentFiles().Entry(0), good);
    EXPECT_EQ(form->RecentFiles().Entry(1), gone);
    // Nothing to overwrite: the first save asks for a name.
    prompt.files.push_back(std::nullopt);
    EXPECT_FALSE(form->FileSaveClick());
    EXPECT_EQ(prompt.shown.back().request.fileName, dir.File("NewWall.kv4d"));
  }
}

// Without its stage files a staged project could be saved nowhere, so one
// whose stage files cannot be written does not open.
TEST_F(FileCommandsTest, AStagedProjectWhoseStageFilesCannotBeWrittenDoesNotOpen) {
  const std::string file = WriteProject("staged.kv4d", "Staged");
  Stages::ApplyStageCount(3);
  ASSERT_TRUE(form->FileSaveClick());
  const std::string blocked = StageFileName(file, 2);
  std::filesystem::remove(blocked);
  std::filesystem::create_directory(blocked);
  testsupport::WriteBytes(blocked + "/in the way", "");
  form->FileNewClick();
  prompt.shown.clear();

  form->OpenFileName(file, std::nullopt);

  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{"The file " + blocked + " cannot be written.\r" + std::strerror(EISDIR)});
  EXPECT_EQ(ProgramData->FileName, dir.File("NewWall.kv4d"));
  EXPECT_EQ(ProgramData->StageCount, 1);
  EXPECT_EQ(Caption(), "KORVEN 2012.4.2 - NewWall.kv4d");
  EXPECT_FALSE(form->StageMenu()->menuAction()->isVisible());
  EXPECT_EQ(form->RecentFiles().Count(), 0);
}

// Opening a staged project splits it into its stage files again; while
// another window has them, that would throw away its stage edits.
TEST_F(FileCommandsTest, AStagedProjectOpenElsewhereIsNotOpenedAgain) {
  const std::string file = WriteProject("staged.kv4d", "Staged");
  Stages::ApplyStageCount(2);
  ASSERT_TRUE(form->FileSaveClick());
  form->FileNewClick();
  // The other window: its lock and an edit in its stage file.
  platform::TFileLock other(Stages::StageLockName(file));
  ASSERT_EQ(other.Acquire(), platform::TFileLock::TResult::Acquired);
  testsupport::WriteBytes(StageFileName(file, 2), "edited over there\r\n");
  WriteProject("shown.kv4d", "Shown");
  form->OpenFileName(ProgramData->FileName, std::nullopt);
  prompt.shown.clear();

  form->OpenFileName(file, std::nullopt);

  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{"The project " + file +
                                     " is already open as a staged project in another KORVEN 2012 "
                                     "window.\rIts stage files can be worked on in one window at a time."});
  EXPECT_EQ(ProgramData->Title, "Shown");
  EXPECT_EQ(Caption(), "KORVEN 2012.4.2 - Shown.kv4d");
  EXPECT_EQ(testsupport::ReadBytes(StageFileName(file, 2)), "edited over there\r\n");
}

// A lock whose holder has gone (a crash) is taken over; the project's own
// lock goes with the project.
TEST_F(FileCommandsTest, AStagedProjectHoldsItsStageFilesWhileOpen) {
  const std::string file = WriteProject("staged.kv4d", "Staged");
  Stages::ApplyStageCount(2);
  ASSERT_TRUE(form->FileSaveClick());
  form->FileNewClick();
  const std::string lock = Stages::StageLockName(file);
  testsupport::WriteBytes(lock, "");  // left by a program that ended

  form->OpenFileName(file, std::nullopt);

  EXPECT_EQ(ProgramData->StageCount, 2);
  EXPECT_TRUE(platform::IsLockHeld(lock));
  form->FileNewClick();
  EXPECT_FALSE(std::filesystem::exists(lock));
}

// A colleague's staged project on a share this user may only read: it opens
// with its stage files in the user's work folder, and Save asks where the
// project is to go.
TEST_F(FileCommandsTest, AStagedProjectInAReadOnlyFolderOpensAndSavesUnderANewName) {
  testsupport::TempDir share;
  NewProject();
  ProgramData->FileName = share.File("staged.kv4d");
  ProgramData->Title = "Colleague";
  Stages::ApplyStageCount(3);
  ASSERT_TRUE(form->FileSaveClick());
  const std::string file = ProgramData->FileName;
  form->FileNewClick();
  for (int stage = 1; stage <= 3; ++stage) std::filesystem::remove(StageFileName(file, stage));
  const std::string bytes = testsupport::ReadBytes(file);
  static std::string readOnly;
  readOnly = share.Path();
  const platform::TFolderCheck saved = platform::FolderCheck();
  platform::FolderCheck() = [](const std::string& folder) { return folder == readOnly ? EROFS : 0; };
  prompt.shown.clear();

  form->OpenFileName(file, std::nullopt);

  EXPECT_EQ(ProgramData->Title, "Colleague");
  EXPECT_EQ(ProgramData->StageCount, 3);
  for (int stage = 1; stage <= 3; ++stage) EXPECT_FALSE(std::filesystem::exists(StageFileName(file, stage)));
  const std::string aside = ProgramData->StageBase();
  EXPECT_NE(aside, file);
  EXPECT_TRUE(std::filesystem::exists(StageFileName(aside, 3)));
  form->Action(app::TCommand::Stage2Menu)->trigger();
  EXPECT_EQ(ProgramData->CurrentStage, 2);

  const std::string mine = dir.File("mine.kv4d");
  prompt.files = {Choice(mine)};
  EXPECT_TRUE(form->FileSaveClick());
  platform::FolderCheck() = saved;

  EXPECT_EQ(prompt.shown.back().kind, Kind::SaveFile);
  EXPECT_EQ(testsupport::ReadBytes(file), bytes) << "the colleague's file stays";
  EXPECT_EQ(ProgramData->FileName, mine);
  EXPECT_EQ(ProgramData->StageBase(), mine);
  for (int stage = 1; stage <= 3; ++stage) {
    EXPECT_TRUE(std::filesystem::exists(StageFileName(mine, stage)));
    EXPECT_FALSE(std::filesystem::exists(StageFileName(aside, stage)));
  }
  EXPECT_TRUE(platform::IsLockHeld(Stages::StageLockName(mine)));
  EXPECT_EQ(Caption(), "KORVEN 2012.4.2 - Mine.kv4d");
}

// A version 2.0 file taken for version 3.0 (its extension says so) meets an
// iteration count where the stage count belongs; what was read still saves.
TEST_F(FileCommandsTest, AVersion2FileReadAsVersion3CanBeSaved) {
  const std::string two = dir.File("two.kvd");
  std::filesystem::copy_file(testsupport::FixturePath("main/version2.kvd"), two);
  form->OpenFileName(two, std::nullopt);
  EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::Information});
  EXPECT_EQ(ProgramData->StageCount, 1);

  prompt.files.push_back(Choice(dir.File("two.kv4d")));
  EXPECT_TRUE(form->FileSaveClick());
  EXPECT_EQ(prompt.shown.back().kind, Kind::SaveFile);
  EXPECT_TRUE(std::filesystem::exists(dir.File("two.kv4d")));
  EXPECT_FALSE(MainForm::IsModified());
}

// Names are the file system's bytes from the dialog to the disk and back;
// the window shows them decoded, messages in the code page.
TEST_F(FileCommandsTest, NamesWithUmlautsAreSavedListedAndReopened) {
  std::filesystem::create_directory(dir.File("W\xc3\xa4nde"));
  const std::string file = dir.File("W\xc3\xa4nde/St\xc3\xbctzwand.kv4d");
  Edit();
  prompt.files.push_back(Choice(file));
  ASSERT_TRUE(form->FileSaveAsClick());
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("KORVEN 2012.4.2 - Stützwand.kv4d"));
  EXPECT_EQ(platform::OpenSettings()->value(QStringLiteral("File1")).toString(), QString::fromUtf8(file.c_str()));

  form->FileNewClick();
  form->RecentFileClick(0);
  EXPECT_EQ(prompt.Last(), "Data file: St\xfctzwand.kv4d, has been read by KORVEN 2012");
  EXPECT_EQ(ProgramData->FileName, file);
  EXPECT_EQ(ProgramData->Title, "Edited");
  emit form->FileMenu()->aboutToShow();
  QStringList listed;
  for (QAction* item : form->FileMenu()->actions())
    if (item->isVisible() && item->text().startsWith('1')) listed << item->text();
  EXPECT_EQ(listed, QStringList{QString::fromUtf8("1 Stützwand.kv4d")});  // in the current folder

  prompt.files.push_back(std::nullopt);
  EXPECT_FALSE(form->FileSaveAsClick());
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
  form->OpenFileName(three, std::nullopt);
  EXPECT_EQ(prompt.Last(), "Data file: Three, has been read by KORVEN 2012");
  EXPECT_EQ(ProgramData->Title, "Version Three");
  EXPECT_EQ(ProjectTables().SurchargeTable.RowCount(), 3);
  EXPECT_EQ(Caption(), "KORVEN 2012.4.2 - Three");

  // The dialog's third filter reads version 2.0: layer thicknesses add up.
  prompt.files.push_back(Choice(two, 3));
  form->FileOpenClick();
  EXPECT_EQ(prompt.Last(), "Data file: Two, has been read by KORVEN 2012");
  EXPECT_EQ(ProgramData->Title, "Version Two");
  ASSERT_EQ(ProjectTables().NewSoil.RowCount(), 2);
  EXPECT_EQ(ProjectTables().NewSoil.Cells(1, 1).AsFloat(), 15.0L);
}
