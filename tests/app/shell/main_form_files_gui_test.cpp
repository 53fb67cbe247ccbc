// The File menu on the main window: its actions reach the file commands
// (tested without a window in file_commands_test), the window shows the
// caption, lists the recent files and keeps them in the settings.

#include <QAction>
#include <QMenu>
#include <filesystem>

#include "app/shell/main_form_fixture.h"
#include "support/gui_steps.h"

using app::TCommand;
using platform::Answer;
using Kind = testsupport::PromptRecord::Kind;

class FileMenuTest : public MainFormTest {
 protected:
  FileMenuTest() { form->FormShow({}); }

  // The open project, modified, titled "Edited".
  static void Edit() {
    ProgramData->Title = "Edited";
    SetProjectModified(true);
  }

  void Trigger(TCommand command) const { form->Action(command)->trigger(); }

  // The File menu's visible items as it drops down.
  QStringList MenuItems() const {
    testsupport::DroppedMenu file(form->FileMenu());
    QStringList shown;
    for (QAction* item : form->FileMenu()->actions())
      if (item->isVisible() && !item->isSeparator()) shown << item->text();
    return shown;
  }

  // The recent-file item numbered number as the File menu last showed it,
  // or null.
  QAction* RecentItem(int number) const {
    for (QAction* item : form->FileMenu()->actions())
      if (item->isVisible() && item->text().startsWith(QString::number(number) + ' ')) return item;
    return nullptr;
  }

  // The File menu dropped down and the recent file numbered number chosen.
  void ChooseRecent(int number) const {
    testsupport::DroppedMenu file(form->FileMenu());
    file.Choose(RecentItem(number));
  }
};

TEST_F(FileMenuTest, OpenNamesTheWindowAndKeepsTheFileInTheSettings) {
  const std::string file = WriteProject("wall.kv4d", "Opened Wall");
  Trigger(TCommand::FileNew);
  prompt.files.emplace_back(Choice(file));
  Trigger(TCommand::FileOpen);

  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::OpenFile, Kind::Plain}));
  EXPECT_EQ(ProgramData->Title, "Opened Wall");
  EXPECT_EQ(Caption(), "KORVEN 2012.4.2 - Wall.kv4d");
  EXPECT_EQ(Setting("File1"), file);
}

TEST_F(FileMenuTest, SaveAndSaveAsWriteTheProjectAndNameTheWindow) {
  Edit();
  const std::string first = dir.File("first.kv4d");
  const std::string second = dir.File("second.kv4d");
  prompt.files = {Choice(first), Choice(second)};
  Trigger(TCommand::FileSave);
  EXPECT_TRUE(std::filesystem::exists(first));
  EXPECT_EQ(Caption(), "KORVEN 2012.4.2 - First.kv4d");

  Edit();
  Trigger(TCommand::FileSave);  // named now: no dialog
  EXPECT_EQ(Kinds(), std::vector<Kind>{Kind::SaveFile});
  EXPECT_FALSE(IsProjectModified());

  Trigger(TCommand::FileSaveAs);
  EXPECT_TRUE(std::filesystem::exists(second));
  EXPECT_EQ(Caption(), "KORVEN 2012.4.2 - Second.kv4d");
  EXPECT_EQ(Setting("File1"), second);
  EXPECT_EQ(Setting("File2"), first);
}

// The whole list goes to the settings, the eleventh name dropping the
// oldest.
TEST_F(FileMenuTest, AnOpenedFileGoesFirstInTheSettingsList) {
  {
    auto settings = platform::OpenSettings();
    for (int i = 1; i <= 10; ++i)
      settings->setValue(QStringLiteral("File%1").arg(i), QStringLiteral("/p/w%1.kv4d").arg(i));
  }
  form->FormShow({});
  const std::string file = WriteProject("wall.kv4d");
  prompt.files.emplace_back(Choice(file));
  Trigger(TCommand::FileOpen);
  EXPECT_EQ(Setting("File1"), file);
  EXPECT_EQ(Setting("File2"), "/p/w1.kv4d");
  EXPECT_EQ(Setting("File10"), "/p/w9.kv4d");
}

TEST_F(FileMenuTest, NewAsksTheSaveQuestion) {
  Edit();
  prompt.answers.push_back(Answer::Cancel);
  Trigger(TCommand::FileNew);
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Do you want to save any changes?"});
  EXPECT_EQ(ProgramData->Title, "Edited");
}

TEST_F(FileMenuTest, TheFileMenuListsRecentFilesByNumber) {
  std::filesystem::create_directory(dir.File("sub"));
  const std::string inSub = WriteProject("sub/deep.kv4d");
  const std::string here = WriteProject("wall&co.kv4d");
  form->Files().OpenFileName(inSub, std::nullopt);
  form->Files().OpenFileName(here, std::nullopt);  // the current folder is the test folder again
  EXPECT_EQ(MenuItems(),
            (QStringList{"&New", "&Open...", "&Save", "Save &As...", "1 wall&&co.kv4d", "2 sub/deep.kv4d", "E&xit"}));

  // A recent entry opens after the save question.
  Edit();
  prompt.shown.clear();
  prompt.answers.push_back(Answer::No);
  ChooseRecent(2);
  EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::YesNoCancel, Kind::Plain}));
  EXPECT_EQ(ProgramData->FileName, inSub);
  EXPECT_EQ(form->Files().RecentFiles().Entry(0), inSub);
}

TEST_F(FileMenuTest, TheFileMenuDropsDownAfterTheCurrentFolderWasRemoved) {
  const std::string gone = dir.File("gone");
  std::filesystem::create_directory(gone);
  const std::string file = WriteProject("gone/wall.kv4d");
  form->Files().OpenFileName(file, std::nullopt);
  std::filesystem::remove_all(gone);
  prompt.shown.clear();
  // With no folder to shorten it against, the entry keeps its whole name.
  QStringList shown;
  for (const QString& item : MenuItems())
    if (item.startsWith('1')) shown << item;
  EXPECT_EQ(shown, QStringList{platform::FromAnsi("1 " + file)});
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();
  std::filesystem::current_path(dir.Path());
}

// Names are the file system's bytes from the dialog to the disk and back;
// the window, its menu and the settings show them decoded.
TEST_F(FileMenuTest, NamesWithUmlautsAreShownDecoded) {
  std::filesystem::create_directory(dir.File("W\xc3\xa4nde"));
  const std::string file = dir.File("W\xc3\xa4nde/St\xc3\xbctzwand.kv4d");
  Edit();
  prompt.files.emplace_back(Choice(file));
  Trigger(TCommand::FileSaveAs);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("KORVEN 2012.4.2 - Stützwand.kv4d"));
  EXPECT_EQ(platform::OpenSettings()->value(QStringLiteral("File1")).toString(), QString::fromUtf8(file.c_str()));

  Trigger(TCommand::FileNew);
  ChooseRecent(1);
  EXPECT_EQ(ProgramData->FileName, file);
  testsupport::DropAndClose(form->FileMenu());
  ASSERT_NE(RecentItem(1), nullptr);
  EXPECT_EQ(RecentItem(1)->text(), QString::fromUtf8("1 Stützwand.kv4d"));  // in the current folder
}
