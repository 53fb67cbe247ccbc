/*
 * Drives TfrmLineNames through its list and edit box, while a ScriptedPrompter records the text of
 * each prompt shown. The first test checks that an emptied name is refused with one prompt and put
 * back, and that an edit reaches the caller's vector even when the window is cancelled. The second
 * checks that an empty list selects no row and writes nothing.
 */
#include "plot/widgets/line_names_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "support/scripted_prompt.h"

namespace {

TEST(LegendWindow, ANameIsNeverLeftEmptyAndTheListGoesBackHoweverItCloses) {
  testsupport::ScriptedPrompter prompter;
  std::vector<std::string> names{"Load #1", "Load #2"};
  TfrmLineNames window(names);
  EXPECT_EQ(window.lbLines->currentRow(), 0);
  EXPECT_EQ(window.edLine->text(), QStringLiteral("Load #1"));
  window.lbLines->setCurrentRow(1);
  EXPECT_EQ(window.edLine->text(), QStringLiteral("Load #2"));
  // The selected name shows in blue text.
  EXPECT_EQ(window.edLine->palette().color(QPalette::Text), QColor(0, 0, 255));

  window.edLine->selectAll();
  QTest::keyClick(window.edLine, Qt::Key_Delete);
  QTest::keyClick(window.edLine, Qt::Key_Return);
  // Return on an empty box raises exactly one prompt, and the box then reverts to the name still
  // stored for that row.
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"The line must have a name!"}));
  EXPECT_EQ(window.edLine->text(), QStringLiteral("Load #2"));

  QTest::keyClicks(window.edLine, " pile head");
  QTest::keyClick(window.edLine, Qt::Key_Return);
  window.btnCancel->click();
  // Cancel still writes the list; the caller leaves it unused.
  EXPECT_EQ(names, (std::vector<std::string>{"Load #1", "Load #2 pile head"}));
  EXPECT_EQ(window.result(), QDialog::Rejected);
}

TEST(LegendWindow, NoCurvesMeansNothingSelected) {
  std::vector<std::string> names;
  TfrmLineNames window(names);
  EXPECT_EQ(window.lbLines->currentRow(), -1);
  emit window.edLine->editingFinished();  // nothing to store into
  window.btnOK->click();
  EXPECT_TRUE(names.empty());
}

}  // namespace
