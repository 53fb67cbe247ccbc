/*
 * Drives the three editor commands against a project saved in an awkward folder and checks what
 * they start or open. Each command takes the editor setting and starts that program with its
 * options, followed by the project file of its own extension as one argument. When no editor is
 * set it hands the file to the desktop, and it shows one fixed message when either step fails.
 * Most tests record the desktop calls through DesktopRecorder; the last two use the real process
 * start.
 */
#include "app/help/widgets/editor.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <filesystem>

#include "common/file_names.h"
#include "desktop_recorder.h"
#include "project/program_data.h"
#include "support/fixtures.h"
#include "support/scripted_prompt.h"

namespace {

namespace fs = std::filesystem;

// A project in a folder whose name holds blanks, quotes and a letter
// outside ASCII (the file system's own UTF-8).
class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    NewProject();
    // The folder mixes blanks, double quotes and UTF-8 bytes, so any splitting, quoting or
    // re-encoding of the path shows in the results.
    const std::string folder = dir.File("Walls \"North\" W\xC3\xA4nde");
    fs::create_directories(folder);
    ProgramData->FileName = folder + "/wall one.kv4d";
  }

  // An executable shell script named name in the temporary folder.
  std::string WriteScript(const std::string& name, const std::string& body) const {
    std::string path = dir.File(name);
    testsupport::WriteBytes(path, "#!/bin/sh\n" + body);
    // owner_all gives the owner read, write and execute, which the real process start in the later
    // tests needs.
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }

  // QFile::decodeName turns local 8-bit file-name bytes into a QString, the form the recorder
  // receives, so expectations compare like with like.
  static QString Native(const std::string& fileName) { return QFile::decodeName(QByteArray::fromStdString(fileName)); }
  static QString File(const char* extension) { return Native(ChangeFileExt(ProgramData->FileName, extension)); }

  testsupport::TempDir dir;
  testsupport::ScriptedPrompter prompt;
};

TEST_F(EditorTest, EachCommandStartsTheEditorWithItsFileAsOneArgument) {
  DesktopRecorder desktop;
  const std::string editor = WriteScript("text edit\xC3\xB6r", "");
  struct Case {
    void (*command)(const std::string&);
    QString file;
  };
  for (const Case& c : {Case{app::CompInputClick, File(".kv4d")}, Case{app::CompKernelClick, File(".kv4r")},
                        Case{app::CompOutputClick, File(".kv4o")}}) {
    // The recorder outlives the loop, so its list is emptied first to count only this command's
    // start.
    desktop.started.clear();
    c.command(editor);
    ASSERT_EQ(desktop.started.size(), 1u);
    EXPECT_EQ(desktop.started[0].program, Native(editor));
    EXPECT_EQ(desktop.started[0].arguments, QStringList{c.file});
  }
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(EditorTest, QuotedEditorKeepsItsOptionsBeforeTheFile) {
  DesktopRecorder desktop;
  const std::string editor = WriteScript("text editor", "");
  app::CompOutputClick("\"" + editor + "\" --new-window");
  ASSERT_EQ(desktop.started.size(), 1u);
  EXPECT_EQ(desktop.started[0].program, Native(editor));
  EXPECT_EQ(desktop.started[0].arguments, (QStringList{QStringLiteral("--new-window"), File(".kv4o")}));
}

TEST_F(EditorTest, NoEditorSetHandsTheFileToTheDesktop) {
  DesktopRecorder desktop;
  app::CompKernelClick("");
  EXPECT_TRUE(desktop.started.empty());
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_EQ(desktop.opened[0], QUrl::fromLocalFile(File(".kv4r")));
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(EditorTest, EditorThatCannotStartIsReported) {
  struct Case {
    const char* editor;
    bool startSucceeds;
    bool openSucceeds;
  };
  // First an editor is set but starting it fails; then none is set and the desktop refuses the
  // file. Both must give the same text.
  for (const Case& c : {Case{"/usr/bin/any-editor", false, true}, Case{"", true, false}}) {
    SCOPED_TRACE(c.editor);
    DesktopRecorder desktop;
    desktop.startSucceeds = c.startSucceeds;
    desktop.openSucceeds = c.openSucceeds;
    // The fixture's prompter lasts across passes, so its messages are cleared. The recorder is
    // made anew each pass and restores the desktop functions when the pass ends.
    prompt.shown.clear();
    app::CompInputClick(c.editor);
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"An error occurred in running the Word Processor"});
  }
}

// The real process start: the script writes the count of its arguments and
// each of them on a line of its own.
TEST_F(EditorTest, StartedEditorReceivesTheWholeName) {
  const std::string record = dir.File("arguments.txt");
  // The script writes to a .part file and then renames it, so the polling below never reads a
  // half-written record.
  const std::string editor = WriteScript("my editor", "printf '%s\\n' \"$#\" \"$@\" > \"" + record + ".part\"; mv \"" +
                                                          record + ".part\" \"" + record + "\"\n");
  app::CompOutputClick(editor);
  EXPECT_TRUE(prompt.shown.empty());
  // Polls every 10 ms for up to 10 seconds, since the started script finishes on its own time.
  const QDeadlineTimer deadline(10000);
  while (!fs::exists(record) && !deadline.hasExpired()) QThread::msleep(10);
  ASSERT_TRUE(fs::exists(record));
  EXPECT_EQ(testsupport::ReadBytes(record), "1\n" + ChangeFileExt(ProgramData->FileName, ".kv4o") + "\n");
}

TEST_F(EditorTest, MissingEditorProgramIsReported) {
  // No recorder here, so the real start is tried on a file that does not exist, and it must be
  // reported.
  app::CompOutputClick(dir.File("no such editor"));
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"An error occurred in running the Word Processor"});
}

}  // namespace
