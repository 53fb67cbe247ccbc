// The message boxes and file dialogs as the user sees them.

#include "platform/widgets/qt_prompt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

TEST(QtFilters, ShowEachPatternOnceAndAllFilesAsEveryFile) {
  const QStringList filters =
      platform::QtFilters("Korven 2012 (*.kv4d)|*.kv4d|Korven 3.0 (*.kvd)|*.kvd|Programs|*.exe;*.com|All Files (*.*)|*.*");
  EXPECT_EQ(filters, (QStringList{"Korven 2012 (*.kv4d)", "Korven 3.0 (*.kvd)", "Programs (*.exe *.com)",
                                  "All Files (*)"}));
}

TEST(QtPrompter, ShowsMessagesAsPlainText) {
  platform::QtPrompter prompter;
  Qt::TextFormat format = Qt::AutoText;
  QString text;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    format = box->textFormat();
    text = box->text();
    box->accept();
  });
  prompter.Information("Data file: <b>wall</b>.kv4d, has been read");
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(text, "Data file: <b>wall</b>.kv4d, has been read");
}

}  // namespace
