// Start-up, closing and dropped files.

#include <QAction>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "app/run/main_graphs.h"
#include "app/shell/main_form_fixture.h"
#include "project/stage_count.h"
#include "project/stage_files.h"
#include "project/stage_switching.h"
#include "support/gui_steps.h"

using platform::Answer;
using Kind = testsupport::PromptRecord::Kind;

TEST_F(MainFormTest, StartWithoutArgumentsMakesANewProject) {
  form->FormShow({});
  // With no arguments the new project is named NewWall.kv4d in the fixture's folder.
  EXPECT_EQ(ProgramData->FileName, dir.File("NewWall.kv4d"));
  EXPECT_EQ(ProgramData->Title, "New Wall");
  EXPECT_EQ(Caption(), "KORVEN 2012.4.2 - NewWall.kv4d");
  EXPECT_TRUE(prompt.shown.empty());
  // A new project has one stage, so the stage menu stays hidden.
  EXPECT_FALSE(form->StageMenu()->menuAction()->isVisible());
}

// A name the file system cannot even look up (too long, or no file there)
// starts a new project, as no name does.
TEST_F(MainFormTest, StartWithANameThatNamesNoFileMakesANewProject) {
  // The second name has a 300-character stem, longer than the usual 255-byte limit of a file name,
  // so looking it up fails rather than finding nothing; ASSERT_NO_THROW checks that failure is not
  // thrown out of FormShow.
  for (const std::string& name : {dir.File("none.kv4d"), dir.File(std::string(300, 'w') + ".kv4d")}) {
    // The trace shows the name's length, which tells the two cases apart in a failure.
    SCOPED_TRACE(name.size());
    ASSERT_NO_THROW(form->FormShow({Argument(name)}));
    EXPECT_EQ(ProgramData->Title, "New Wall");
    EXPECT_EQ(Caption(), "KORVEN 2012.4.2 - NewWall.kv4d");
    EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();
  }
}

// The name as typed, relative and in a folder whose name is not ASCII.
TEST_F(MainFormTest, StartReadsTheNamedFileAddingTheExtensionWhenTheNameHasNoDot) {
  // The folder must exist before WriteProject writes into it.
  std::filesystem::create_directory(dir.File("W\xc3\xa4nde"));
  const std::string file = WriteProject("W\xc3\xa4nde/wall.kv4d", "From The Command Line");
  // NewProject resets the data so the title checked below can only come from the read.
  NewProject();
  // A relative name with no dot: FormShow resolves it in the fixture's folder and adds .kv4d,
  // giving the same path WriteProject returned.
  form->FormShow({QString::fromUtf8("Wände/wall")});
  EXPECT_EQ(ProgramData->Title, "From The Command Line");
  EXPECT_EQ(ProgramData->FileName, file);
  // The caption shows the file name with its first letter in upper case.
  EXPECT_EQ(Caption(), "KORVEN 2012.4.2 - Wall.kv4d");
  EXPECT_TRUE(prompt.shown.empty());  // no notice
  // Reading at start-up adds nothing to the recent files, unlike a dropped file.
  EXPECT_EQ(form->Files().RecentFiles().Count(), 0);
  // No .kv4p lies beside this project, so no results are loaded.
  EXPECT_FALSE(form->Results().Loaded());
}

TEST_F(MainFormTest, StartTakesANameWithADotAsItStands) {
  WriteProject("wall.kv4d", "Dotted");
  // The copy has the same contents under a .txt name, so the read shows no extension was added.
  std::filesystem::copy_file(dir.File("wall.kv4d"), dir.File("wall.txt"));
  NewProject();
  form->FormShow({"wall.txt"});
  EXPECT_EQ(ProgramData->Title, "Dotted");
  EXPECT_EQ(ProgramData->FileName, dir.File("wall.txt"));
}

TEST_F(MainFormTest, StartReadsAnOlderProjectInItsOwnLayout) {
  const std::string file = dir.File("old.kvd");
  // The older layout uses the .kvd extension and is read without any notice.
  std::filesystem::copy_file(testsupport::FixturePath("main/version3.kvd"), file);
  NewProject();
  form->FormShow({Argument(file)});
  EXPECT_EQ(ProgramData->FileName, file);
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();
}

TEST_F(MainFormTest, StartRefreshesTheStagesOfAnOlderStagedProject) {
  const std::string file = dir.File("old.kvd");
  std::filesystem::copy_file(testsupport::FixturePath("stages/old_two_stages.kvd"), file);
  NewProject();
  form->FormShow({Argument(file)});
  ASSERT_EQ(ProgramData->StageCount, 2);
  // Switching to stage 2 reads that stage's data; it must come with no message and give
  // MaxDeflection 0.5.
  SwitchStage(2);
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();
  EXPECT_EQ(ProgramData->MaxDeflection, 0.5L);
  EXPECT_EQ(form->Files().RecentFiles().Count(), 0);
}

TEST_F(MainFormTest, StartWithAMissingFileMakesANewProjectSilently) {
  form->FormShow({"absent"});
  EXPECT_EQ(ProgramData->FileName, dir.File("NewWall.kv4d"));
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(MainFormTest, StartReadsThePlotDataBesideTheProject) {
  WriteProject("english.kv4d");
  // The plot file sits beside the project with the same stem, and start-up loads it with the
  // project.
  std::filesystem::copy_file(testsupport::FixturePath("plot/english.kv4p"), dir.File("english.kv4p"));
  NewProject();
  form->FormShow({Argument(dir.File("english.kv4d"))});
  EXPECT_TRUE(form->Results().Loaded());
  EXPECT_GT(form->Results().Graphs().pltDef.LineCount(), 0);
}

TEST_F(MainFormTest, AStagedProjectIsSplitIntoItsStageFilesAtStartAndOnOpen) {
  form->FormShow({});
  const std::string file = dir.File("staged.kv4d");
  prompt.files.emplace_back(Choice(file));
  // The queued choice answers the save dialog, so SaveAs writes to `file`.
  ASSERT_TRUE(form->Files().SaveAs());
  ApplyStageCount(3);
  ASSERT_TRUE(form->Files().Save());
  // Removing the stage files shows that the start-up read and the open below write them again from
  // the joined file.
  auto removeStageFiles = [&] {
    for (int stage = 1; stage <= 3; ++stage) std::filesystem::remove(StageFileName(file, stage));
  };
  removeStageFiles();

  NewProject();
  form->FormShow({Argument(file)});
  EXPECT_EQ(ProgramData->StageCount, 3);
  for (int stage = 1; stage <= 3; ++stage) EXPECT_TRUE(std::filesystem::exists(StageFileName(file, stage)));
  EXPECT_TRUE(form->StageMenu()->menuAction()->isVisible());
  EXPECT_EQ(form->StatusText(), "Construction Stage Number: 1");

  removeStageFiles();
  // New returns to a single stage: the stage menu hides and the status text empties.
  form->Files().New();
  EXPECT_FALSE(form->StageMenu()->menuAction()->isVisible());
  EXPECT_EQ(form->StatusText(), "");
  // An empty second argument opens the file with no extra option.
  form->Files().OpenFileName(file, std::nullopt);
  for (int stage = 1; stage <= 3; ++stage) EXPECT_TRUE(std::filesystem::exists(StageFileName(file, stage)));
  EXPECT_EQ(form->StatusText(), "Construction Stage Number: 1");

  // Save writes every stage back.
  const std::string joined = testsupport::ReadBytes(file);
  // With the joined file gone, Save must build it again from the stage data, byte for byte as
  // before.
  std::filesystem::remove(file);
  ASSERT_TRUE(form->Files().Save());
  EXPECT_EQ(testsupport::ReadBytes(file), joined);
}

TEST_F(MainFormTest, StartReadsTheEditorAndTheRecentFilesFromTheSettings) {
  {
    auto settings = platform::OpenSettings();
    settings->setValue(QStringLiteral("Word Processor"), QString::fromUtf8("/opt/Edit\xc3\xb6r/bin/edit"));
    settings->setValue(QStringLiteral("File1"), QStringLiteral("/p/a.kv4d"));
    settings->setValue(QStringLiteral("File2"), QString::fromUtf8("/p/W\xc3\xa4nde/\xe6\x97\xa5.kv4d"));
  }
  form->FormShow({});
  // Names as the file system holds them.
  EXPECT_EQ(form->EditorPath(), "/opt/Edit\xc3\xb6r/bin/edit");
  // The two entries File1 and File2 give two recent files; Entry(1) is the second, so the index
  // counts from 0.
  EXPECT_EQ(form->Files().RecentFiles().Count(), 2);
  EXPECT_EQ(form->Files().RecentFiles().Entry(1), "/p/W\xc3\xa4nde/\xe6\x97\xa5.kv4d");
}

TEST_F(MainFormTest, ClosingAModifiedProjectAsksAndCancelKeepsTheWindow) {
  form->FormShow({});
  form->show();
  SetProjectModified(true);
  // The queued Cancel answers the save question, so close() returns false and the window and the
  // modified flag stay.
  prompt.answers.push_back(Answer::Cancel);
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Do you want to save any changes?"});
  EXPECT_TRUE(IsProjectModified());
}

TEST_F(MainFormTest, ClosingWritesTheSettings) {
  form->FormShow({});
  form->show();
  // The path as the file system names it.
  form->SetEditorPath("/opt/Edit\xc3\xb6r/vi");
  SetProjectModified(true);
  // No discards the changes, so Exit closes without saving and writes the settings as it closes.
  prompt.answers.push_back(Answer::No);
  form->Action(app::TCommand::FileExit)->trigger();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(platform::OpenSettings()->value(QStringLiteral("Word Processor")).toString(),
            QString::fromUtf8("/opt/Edit\xc3\xb6r/vi"));
}

TEST_F(MainFormTest, ClosingWithYesSavesFirstAndACancelledSaveAsKeepsTheWindow) {
  form->FormShow({});
  form->show();
  SetProjectModified(true);
  // The first close gets Yes but a cancelled save dialog, so the window stays; the second gets Yes
  // and a file, so it saves there and closes.
  prompt.answers.push_back(Answer::Yes);
  prompt.files.emplace_back(std::nullopt);
  EXPECT_FALSE(form->close());

  prompt.answers.push_back(Answer::Yes);
  prompt.files.emplace_back(Choice(dir.File("closing.kv4d")));
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(std::filesystem::exists(dir.File("closing.kv4d")));
}

class DropTest : public MainFormTest {
 protected:
  DropTest() {
    form->FormShow({});
    form->show();
  }

  // Drops the files and returns whether the drop was taken.
  bool Drop(const std::vector<std::string>& files) {
    // The drag-enter must be accepted before the drop is sent; a refused enter makes Drop return
    // false without sending the drop.
    QMimeData data;
    QList<QUrl> urls;
    for (const auto& file : files) urls << QUrl::fromLocalFile(QString::fromStdString(file));
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &drop);
    return drop.isAccepted();
  }
};

TEST_F(DropTest, TheFirstDroppedFileOpensAfterTheDrop) {
  const std::string first = WriteProject("F\xc3\xbcrst.kv4d", "First");
  const std::string second = WriteProject("second.kv4d", "Second");
  NewProject();
  // Only the drop is accepted here; the file opens later, so no prompt has appeared yet and the
  // new project is still loaded.
  EXPECT_TRUE(Drop({first, second}));
  EXPECT_TRUE(prompt.shown.empty());  // nothing modal inside the drop
  EXPECT_EQ(ProgramData->FileName, dir.File("NewWall.kv4d"));

  // Settle runs the queued open, which reads only the first of the two files.
  testsupport::Settle();
  EXPECT_EQ(ProgramData->Title, "First");
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Data file: F\xfcrst.kv4d, has been read by KORVEN 2012"});
  // The dropped file goes to the head of the recent files, index 0.
  EXPECT_EQ(form->Files().RecentFiles().Entry(0), first);
}

TEST_F(DropTest, CancellingTheSaveQuestionOpensNothing) {
  const std::string file = WriteProject("dropped.kv4d", "Dropped");
  NewProject();
  ProgramData->Title = "Kept";
  SetProjectModified(true);
  // The queued Cancel answers the save question the modified project raises before any open.
  prompt.answers.push_back(Answer::Cancel);
  Drop({file});
  testsupport::Settle();
  // The only prompt is the save question; the cancelled answer leaves the project and its title as
  // they were.
  EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::YesNoCancel});
  EXPECT_EQ(ProgramData->Title, "Kept");
}
