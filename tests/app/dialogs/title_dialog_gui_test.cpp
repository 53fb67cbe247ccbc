// The title window.

#include "app/dialogs/widgets/title_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "app/dialogs/widgets/input_dialogs.h"
#include "dialog_fixture.h"
#include "platform/line_file.h"
#include "project/stage_count.h"
#include "project/stage_switching.h"

namespace {

// Reads the memo back through platform::ToAnsi, so the checks compare against the same narrow
// strings that ProgramData->Title holds.
std::string Memo(const app::TdlgTitle* dialog) { return platform::ToAnsi(dialog->TitleMemo->toPlainText()); }

}  // namespace

using TitleDialogTest = DialogTest;

// Return with no modifier, with Control, and Enter with Shift are all swallowed, so a line break
// can never be typed into the title.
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

  // The leading "\r\n" becomes the single blank between "Pit" and "wall", and the tab and the "\n"
  // become single blanks too.
  QApplication::clipboard()->setText("\r\nwall\tA\nStage No : 2");
  memo->paste();
  EXPECT_EQ(Memo(title), "Pit wall A Stage No : 2");
  EXPECT_EQ(memo->textCursor().position(), memo->toPlainText().size()) << "the caret stays after the paste";

  memo->selectAll();
  // Typing 85 characters over the whole selection keeps only the first 80; the last 5 keystrokes
  // are refused.
  QTest::keyClicks(memo, QString(85, QChar('x')));
  EXPECT_EQ(Memo(title), std::string(80, 'x'));

  // Typed or pasted in the middle of a full title: what does not fit is
  // refused, the end of the title stays.
  memo->selectAll();
  QTest::keyClicks(memo, QString(78, QChar('x')) + "YZ");
  QTextCursor cursor = memo->textCursor();
  cursor.setPosition(10);
  memo->setTextCursor(cursor);
  QTest::keyClicks(memo, "ab");
  EXPECT_EQ(Memo(title), std::string(78, 'x') + "YZ");
  memo->moveCursor(QTextCursor::End);
  // Two backspaces remove "YZ", leaving 78 characters and room for 2. The six-character paste at
  // position 5 therefore inserts only "ab": 5 + 2 + 73 = 80.
  QTest::keyClick(memo, Qt::Key_Backspace);
  QTest::keyClick(memo, Qt::Key_Backspace);
  // The cursor copied earlier is reused; setting it back on the memo moves the caret to position
  // 5.
  cursor.setPosition(5);
  memo->setTextCursor(cursor);
  QApplication::clipboard()->setText("abcdef");
  memo->paste();
  const std::string shown = std::string(5, 'x') + "ab" + std::string(73, 'x');
  EXPECT_EQ(Memo(title), shown);
  // Closing the dialog commits the memo text into ProgramData->Title.
  Close(title);
  EXPECT_EQ(ProgramData->Title, shown);
}

// A paste replaces the selection by what was pasted, its control characters
// as blanks, cut to what the 80 characters leave room for.
TEST_F(TitleDialogTest, APasteGivesWhatWasPastedWhateverTheSelection) {
  const std::string full(80, 'x');
  // 40 + 1 + 39 makes exactly 80 characters, the newline counting as one blank. The next case adds
  // "\r\ncut" beyond the limit, which is dropped entirely.
  const std::string wide = std::string(40, 'a') + "\n" + std::string(39, 'b');
  const std::string wideShown = std::string(40, 'a') + " " + std::string(39, 'b');
  struct Case {
    const char* what;
    std::string title;
    int from, to;  // the selection (or the caret, when equal)
    std::string pasted;
    std::string shown;
  };
  const Case cases[] = {
      {"over the whole title", "New Wall", 0, 8, "North\nQuay", "North Quay"},
      {"eighty characters over the whole title", "New Wall", 0, 8, wide, wideShown},
      {"too long over the whole title", "New Wall", 0, 8, wide + "\r\ncut", wideShown},
      {"over the start", "Pit wall", 0, 3, "Dock\n", "Dock  wall"},
      {"over the end", "Pit wall", 4, 8, "quay\twall\n", "Pit quay wall "},
      {"over the middle of a full title", full, 10, 20, "ababababab\ncdcdcdcdcd",
       std::string(10, 'x') + "ababababab" + std::string(60, 'x')},
      {"at the end", "Pit", 3, 3, " wall\r\n", "Pit wall "},
      {"at the start", "wall", 0, 0, "\nPit ", " Pit wall"},
  };
  app::TdlgTitle* title = app::ShowTitleDialog();
  QPlainTextEdit* memo = title->TitleMemo;
  // setPlainText replaces the previous case's text, so each case starts from its own title and
  // selection.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    memo->setPlainText(platform::FromAnsi(c.title));
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(c.from);
    cursor.setPosition(c.to, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    QApplication::clipboard()->setText(platform::FromAnsi(c.pasted));
    memo->paste();
    EXPECT_EQ(Memo(title), c.shown);
  }
  Close(title);
  // Only the last case's text is still in the memo at Close, so that is the one committed.
  EXPECT_EQ(ProgramData->Title, cases[std::size(cases) - 1].shown);
}

// The title is the project's, stage 1's first line; every later stage
// holds its stage line in that place.
TEST_F(TitleDialogTest, EveryStageEditsTheProjectsTitle) {
  // The dialog is opened on stage 2 of 3, after the file name and title are set and the project is
  // marked unchanged, so only the edit can mark it.
  const std::string file = dir.File("staged.kv4d");
  ProgramData->FileName = file;
  ProgramData->Title = "Pit wall";
  ApplyStageCount(3);
  SwitchStage(2);
  SetProjectModified(false);
  app::TdlgTitle* title = app::ShowTitleDialog();
  EXPECT_EQ(Memo(title), "Pit wall");
  title->TitleMemo->selectAll();
  QTest::keyClicks(title->TitleMemo, "Quay wall");
  // Switching the stage commits the typed title and marks the project. Every stage then shows that
  // same title.
  SwitchStage(3);
  EXPECT_TRUE(IsProjectModified());
  EXPECT_EQ(Memo(title), "Quay wall");
  SwitchStage(1);
  EXPECT_EQ(Memo(title), "Quay wall");
  SwitchStage(2);

  ASSERT_TRUE(form->Files().Save());
  const std::vector<std::string> lines = platform::ReadTextLines(file);
  // The saved file holds the title once, as its first line, while each later stage keeps its own
  // "Stage No" line.
  EXPECT_EQ(lines.front(), "Quay wall");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), " Stage No : 2"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), " Stage No : 3"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Quay wall"), 1);

  // Reopening the saved file restores the title, and a stage other than 1 still shows it.
  form->Files().OpenFileName(file, std::nullopt);
  EXPECT_EQ(ProgramData->Title, "Quay wall");
  SwitchStage(3);
  EXPECT_EQ(Memo(app::ShowTitleDialog()), "Quay wall");
}

// Opening and closing an untouched dialog marks nothing, and typing alone does not mark either.
// Only when another child takes over is "New Walls" committed and the project marked.
TEST_F(TitleDialogTest, OnlyAChangedTitleMarksTheProject) {
  app::TdlgTitle* title = app::ShowTitleDialog();
  ASSERT_TRUE(Close(title));
  EXPECT_FALSE(IsProjectModified());

  title = app::ShowTitleDialog();
  title->TitleMemo->moveCursor(QTextCursor::End);
  QTest::keyClicks(title->TitleMemo, "s");
  EXPECT_FALSE(IsProjectModified());
  app::ShowWallPropertiesDialog();  // another child takes over
  EXPECT_EQ(ProgramData->Title, "New Walls");
  EXPECT_TRUE(IsProjectModified());
}
