/*
 * Exercises three option windows on caller-owned data: TfrmLineNames for curve names,
 * TfrmActiveLines for the active flags, and TdlgFormat, which sizes the QImage its Bitmap points
 * at. Each test drives the widgets directly and then checks what was written back. Active flags
 * are the fixed strings " yes : " and " no  : ", and each list row shows the flag followed by
 * three spaces and the name. TdlgFormat checks its number fields when OK is pressed and writes to
 * the image only once they pass.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "common/widgets/data_edit.h"
#include "plot/widgets/active_lines_dialog.h"
#include "plot/widgets/line_names_dialog.h"
#include "plot/widgets/save_attributes_dialog.h"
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
  EXPECT_EQ(window.edLine->palette().color(QPalette::Text), QColor(0, 0, 255));

  window.edLine->selectAll();
  QTest::keyClick(window.edLine, Qt::Key_Delete);
  QTest::keyClick(window.edLine, Qt::Key_Return);
  // The refusal uses the shared kLineNeedsNameText, so the prompt and this check cannot drift
  // apart.
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{kLineNeedsNameText}));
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

TEST(ActiveCurvesWindow, TogglingOneSeveralOrNoEntries) {
  const std::vector<std::string> names{"a", "b", "c"};
  std::vector<std::string> flags{" yes : ", " no  : ", " yes : "};
  TfrmActiveLines window(names, flags);
  ASSERT_EQ(window.lbLines->count(), 3);
  // The row is the flag " no  : " followed by "   b", so four spaces end up between the colon and
  // the name.
  EXPECT_EQ(window.lbLines->item(1)->text(), QStringLiteral(" no  :    b"));

  window.lbLines->setCurrentRow(1);
  // Double-clicking the current row toggles only that row's flag and rewrites its text.
  emit window.lbLines->itemDoubleClicked(window.lbLines->item(1));
  EXPECT_EQ(flags[1], " yes : ");
  EXPECT_EQ(window.lbLines->item(1)->text(), QStringLiteral(" yes :    b"));

  window.lbLines->clearSelection();
  // With no row selected the toggle button changes nothing: all three flags were already yes and
  // stay so.
  window.ActivateDesactivateButton->click();
  EXPECT_EQ(flags, (std::vector<std::string>{" yes : ", " yes : ", " yes : "}));
  window.lbLines->item(0)->setSelected(true);
  window.lbLines->item(2)->setSelected(true);
  // Only the selected rows 0 and 2 flip; row 1 was cleared from the selection and keeps " yes : ".
  window.ActivateDesactivateButton->click();
  EXPECT_EQ(flags, (std::vector<std::string>{" no  : ", " yes : ", " no  : "}));

  // DesactivateButton clears every flag, whether its row is selected or not.
  window.DesactivateButton->click();
  EXPECT_EQ(flags, (std::vector<std::string>{" no  : ", " no  : ", " no  : "}));
  window.ActivateButton->click();
  EXPECT_EQ(window.lbLines->item(2)->text(), QStringLiteral(" yes :    c"));
}

TEST(SaveAttributesWindow, OkChecksTheFieldsFirst) {
  testsupport::ScriptedPrompter prompter;
  QImage bitmap;
  TdlgFormat window;
  window.Bitmap = &bitmap;
  EXPECT_EQ(window.deHeight->Number(), 4.0L);
  EXPECT_EQ(window.deWidth->Number(), 6.0L);
  EXPECT_EQ(window.dePPI->Number(), 72.0L);
  window.deHeight->setText("1");  // below its minimum
  // A height below its minimum makes OK show one prompt, leave the result at 0 and leave the
  // bitmap null.
  window.btnOK->click();
  EXPECT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(window.result(), 0);
  EXPECT_TRUE(bitmap.isNull());
  // A field takes an arithmetic expression, so 2.5*4 reads as 10 pixels per inch.
  window.dePPI->setText("2.5*4");
  window.btnOK->click();
  EXPECT_EQ(window.result(), QDialog::Accepted);
  // Width 6 times 10 gives 60 pixels; the height, set back to 2, gives 20.
  EXPECT_EQ(bitmap.size(), QSize(60, 20));  // the height was set back to 2
}

}  // namespace
