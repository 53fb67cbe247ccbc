/*
 * Checks that the format window's OK button validates its number fields before drawing. A refused
 * value shows one prompt, leaves the window open and the bitmap empty, and a corrected entry lets
 * OK accept.
 */
#include "plot/widgets/save_attributes_dialog.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

#include "common/widgets/data_edit.h"
#include "support/scripted_prompt.h"

namespace {

TEST(SaveAttributesWindow, OkChecksTheFieldsFirst) {
  testsupport::ScriptedPrompter prompter;
  QImage bitmap;
  TdlgFormat window;
  window.Bitmap = &bitmap;
  EXPECT_EQ(window.deHeight->Number(), 4.0L);
  EXPECT_EQ(window.deWidth->Number(), 6.0L);
  EXPECT_EQ(window.dePPI->Number(), 72.0L);
  window.deHeight->setText("1");  // below its minimum
  window.btnOK->click();
  EXPECT_EQ(prompter.shown.size(), 1u);
  EXPECT_EQ(window.result(), 0);
  EXPECT_TRUE(bitmap.isNull());
  // The field takes an expression: 2.5*4 gives 10 pixels per inch, so 6 by 2 inches draws 60 by
  // 20.
  window.dePPI->setText("2.5*4");
  window.btnOK->click();
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_EQ(bitmap.size(), QSize(60, 20));  // the height was set back to 2
}

}  // namespace
