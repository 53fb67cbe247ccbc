// The message boxes and file dialogs as the user sees them.

#include "platform/widgets/qt_prompt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>

#include "support/fixtures.h"

namespace {

// Drives the Qt prompter's real dialogs. Each test queues a zero-delay QTimer callback that runs
// once the modal message box or file dialog is open, reads what it shows and then accepts or
// rejects it, after which the blocking prompter call returns. QtFilters turns a pipe-separated
// list of label and pattern pairs into Qt filter strings: a pair's patterns are joined with
// spaces, a label that already shows its pattern is not given it twice, and *.* becomes *.
TEST(QtFilters, ShowEachPatternOnceAndAllFilesAsEveryFile) {
  const QStringList filters = platform::QtFilters(
      "Korven 2012 (*.kv4d)|*.kv4d|Korven 3.0 (*.kvd)|*.kvd|Programs|*.exe;*.com|All Files (*.*)|*.*");
  EXPECT_EQ(filters,
            (QStringList{"Korven 2012 (*.kv4d)", "Korven 3.0 (*.kvd)", "Programs (*.exe *.com)", "All Files (*)"}));
}

TEST(QtPrompter, ShowsMessagesAsPlainText) {
  platform::QtPrompter prompter;
  Qt::TextFormat format = Qt::AutoText;
  QString text;
  // The callback runs inside the modal loop that Information starts, so activeModalWidget is the
  // box, and accept lets Information return.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    format = box->textFormat();
    text = box->text();
    box->accept();
  });
  // Markup in the text must reach the box unchanged rather than being read as rich text.
  prompter.Information("Data file: <b>wall</b>.kv4d, has been read");
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(text, "Data file: <b>wall</b>.kv4d, has been read");
}

// The dialog shows a preset name as the file system names it and gives the
// chosen name back in the file system's bytes.
TEST(QtPrompter, FileDialogsKeepTheFileSystemsNames) {
  testsupport::TempDir dir;
  std::filesystem::create_directory(dir.File("W\xc3\xa4nde"));
  // The names hold non-ASCII bytes, so the path must come through the conversion to QString and
  // back byte for byte.
  const std::string preset = dir.File("W\xc3\xa4nde/St\xc3\xbctzwand.kv4d");
  const std::string picked = dir.File("W\xc3\xa4nde/wall.kv4d");
  for (const std::string& file : {preset, picked}) testsupport::WriteBytes(file, "wall");
  platform::QtPrompter prompter;
  QStringList shown;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = dialog->selectedFiles();
    // A file other than the preset is chosen, so the result shows which name comes back.
    dialog->selectFile(QString::fromUtf8(picked.c_str()));
    static_cast<QDialog*>(dialog)->accept();
  });
  platform::FileDialogRequest request;
  request.filter = "Korven 2012 (*.kv4d)|*.kv4d";
  request.fileName = preset;
  const auto choice = prompter.OpenFile(request);
  EXPECT_EQ(shown, QStringList{QString::fromUtf8(preset.c_str())});
  ASSERT_TRUE(choice);
  // The choice holds the picked file in the same bytes it was created with.
  EXPECT_EQ(choice->fileName, picked);

  // A folder to start in, without a name.
  QString folder;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    folder = dialog->directory().absolutePath();
    // The folder is read before rejecting; rejecting makes SaveFile give no choice.
    dialog->reject();
  });
  platform::FileDialogRequest inFolder;
  inFolder.filter = request.filter;
  inFolder.initialDir = dir.File("W\xc3\xa4nde");
  EXPECT_FALSE(prompter.SaveFile(inFolder));
  // With no fileName set, initialDir alone decides where the dialog opens.
  EXPECT_EQ(folder, QString::fromUtf8(inFolder.initialDir.c_str()));
}

}  // namespace
