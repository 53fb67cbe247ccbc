// The title and control options windows.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "app/dialogs/widgets/input_dialogs.h"
#include "app/dialogs/widgets/title_dialog.h"
#include "dialog_fixture.h"

namespace {

// Converts the memo's text with platform::ToAnsi for comparison with stored titles.
std::string Memo(const app::TdlgTitle* dialog) { return platform::ToAnsi(dialog->TitleMemo->toPlainText()); }

}  // namespace

using TitleDialogTest = DialogTest;

// Line-break keys are swallowed, pasted control characters become blanks, and the title is cut to
// 80 characters.
TEST_F(TitleDialogTest, TheTitleStaysOneLineOfEightyCharacters) {
  app::TdlgTitle* title = app::ShowTitleDialog();
  QPlainTextEdit* memo = title->TitleMemo;
  memo->setFocus();
  memo->selectAll();
  QTest::keyClicks(memo, "Pit");
  QTest::keyClick(memo, Qt::Key_Return);
  QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_Enter, Qt::ShiftModifier);
  EXPECT_EQ(Memo(title), "Pit");

  QApplication::clipboard()->setText("\r\nwall\tA\nStage No : 2");
  memo->paste();
  EXPECT_EQ(Memo(title), "Pit wall A Stage No : 2");
  EXPECT_EQ(memo->textCursor().position(), memo->toPlainText().size()) << "the caret stays after the paste";

  memo->selectAll();
  QTest::keyClicks(memo, QString(85, QChar('x')));
  EXPECT_EQ(Memo(title), std::string(80, 'x'));

  // Typed or pasted in the middle of a full title: what does not fit is
  // refused, the end of the title stays.
  memo->selectAll();
  // The full title ends in "YZ"; typing in its middle is refused, so the end is not pushed out.
  QTest::keyClicks(memo, QString(78, QChar('x')) + "YZ");
  QTextCursor cursor = memo->textCursor();
  cursor.setPosition(10);
  memo->setTextCursor(cursor);
  QTest::keyClicks(memo, "ab");
  EXPECT_EQ(Memo(title), std::string(78, 'x') + "YZ");
  memo->moveCursor(QTextCursor::End);
  // Deleting "YZ" leaves room for two characters, so pasting "abcdef" at 5 inserts "ab", giving 5
  // + 2 + 73 = 80.
  QTest::keyClick(memo, Qt::Key_Backspace);
  QTest::keyClick(memo, Qt::Key_Backspace);
  cursor.setPosition(5);
  memo->setTextCursor(cursor);
  QApplication::clipboard()->setText("abcdef");
  memo->paste();
  const std::string shown = std::string(5, 'x') + "ab" + std::string(73, 'x');
  EXPECT_EQ(Memo(title), shown);
  Close(title);
  EXPECT_EQ(ProgramData->Title, shown);
}

// The project is marked only when a changed title is committed, which happens once another child
// is activated; typing alone does not mark it.
TEST_F(TitleDialogTest, OnlyAChangedTitleMarksTheProject) {
  app::TdlgTitle* title = app::ShowTitleDialog();
  ASSERT_TRUE(Close(title));
  EXPECT_FALSE(MainForm::IsModified());

  title = app::ShowTitleDialog();
  title->TitleMemo->moveCursor(QTextCursor::End);
  QTest::keyClicks(title->TitleMemo, "s");
  EXPECT_FALSE(MainForm::IsModified());
  app::ShowWallPropertiesDialog();  // another child takes over
  EXPECT_EQ(ProgramData->Title, "New Walls");
  EXPECT_TRUE(MainForm::IsModified());
}

// Show hands the dialog a getter and a setter over the fixture's path, so a test sees exactly what
// the dialog reads and commits.
class OptionsDialogTest : public DialogTest {
 protected:
  app::TDlgOptions* Show() {
    return app::ShowOptionsDialog({[this] { return path; }, [this](const std::string& p) { path = p; }});
  }
  std::string path = "/usr/bin/vi";
};

// Deactivating the child commits the field through the setter without marking the project, since
// the path is not project data.
TEST_F(OptionsDialogTest, ThePathIsCommittedBeforeAMenuAndMarksNothing) {
  app::TDlgOptions* options = Show();
  EXPECT_EQ(Text(options->EdtWord), "/usr/bin/vi");
  options->EdtWord->setText("/opt/editor/bin/edit");
  form->DeactivateActiveChild();
  EXPECT_EQ(path, "/opt/editor/bin/edit");
  EXPECT_FALSE(MainForm::IsModified());

  // A unit switch shows the stored path again.
  options->EdtWord->setText("typed");
  // A unit switch reloads the field from the getter, dropping the uncommitted "typed".
  ProgramData->SetUnits(2);
  EXPECT_EQ(Text(options->EdtWord), "/opt/editor/bin/edit");
}

TEST_F(OptionsDialogTest, BrowseIsPresetToThePathAndOnlyAChoiceChangesIt) {
  app::TDlgOptions* options = Show();
  // The queued empty answer plays a cancelled file chooser, which leaves the field untouched.
  prompt.files.push_back(std::nullopt);
  options->BtnBrowse->click();
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].kind, testsupport::PromptRecord::OpenFile);
  // The chooser is preset to the current path and offers the program filter.
  EXPECT_EQ(prompt.shown[0].request.fileName, "/usr/bin/vi");
  EXPECT_EQ(prompt.shown[0].request.filter, "Programs|*.exe;*.com|All Files (*.*)|*");
  EXPECT_EQ(Text(options->EdtWord), "/usr/bin/vi");

  // A chosen file fills the field, but the setter is called only when the dialog is closed.
  prompt.files.push_back(platform::FileChoice{"/usr/bin/nano", 2});
  options->BtnBrowse->click();
  EXPECT_EQ(Text(options->EdtWord), "/usr/bin/nano");
  EXPECT_EQ(path, "/usr/bin/vi") << "committed only when the dialog is left";
  EXPECT_TRUE(Close(options));
  EXPECT_EQ(path, "/usr/bin/nano");
}

// The path is the file system's bytes in the setting and in the dialogs,
// whatever the field shows.
TEST_F(OptionsDialogTest, APathWithUmlautsKeepsTheFileSystemsBytes) {
  // The path holds non-ASCII bytes; the field shows them decoded as UTF-8.
  path = "/opt/Edit\xc3\xb6r/vi";
  app::TDlgOptions* options = Show();
  EXPECT_EQ(options->EdtWord->text(), QString::fromUtf8("/opt/Editör/vi"));

  prompt.files.push_back(platform::FileChoice{"/opt/W\xc3\xa4nde/edit", 2});
  options->BtnBrowse->click();
  // The chooser gets the stored bytes, not the field's text.
  EXPECT_EQ(prompt.shown.back().request.fileName, "/opt/Edit\xc3\xb6r/vi");
  EXPECT_EQ(options->EdtWord->text(), QString::fromUtf8("/opt/Wände/edit"));

  options->EdtWord->setText(QString::fromUtf8("/opt/Stütz/edit"));
  form->DeactivateActiveChild();
  // A typed path goes back to the setter as UTF-8 bytes.
  EXPECT_EQ(path, "/opt/St\xc3\xbctz/edit");
}
