/*
 * Opens a file of the current project in the editor named by the setting. ShowInEditor builds the
 * file name from the project's own name. StartEditor asks EditorProgram to split the setting into
 * a program and its options, checking the program with NamesProgram, then starts it with the file
 * as the last argument. Without an editor program the file goes to the desktop's opener, and a
 * false result from either path shows the editor error text.
 */
#include "app/help/widgets/editor.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "app/help/widgets/desktop.h"
#include "platform/guarded_call.h"
#include "platform/widgets/ansi.h"
#include "project/program_data.h"

namespace app {
namespace {

// A name without a folder is looked up on the search path, as the process
// start does.
bool NamesProgram(const std::string& editorPath) {
  const QString program = platform::DecodeFileName(editorPath);
  if (!program.contains(QLatin1Char('/'))) return !QStandardPaths::findExecutable(program).isEmpty();
  const QFileInfo info(program);
  // A path must name a regular file with execute permission; a folder counts as no program.
  return info.isFile() && info.isExecutable();
}

bool StartEditor(const std::string& editorPath, const QString& fileName) {
  const std::optional<TEditorProgram> editor = EditorProgram(editorPath, NamesProgram);
  // With no editor program the desktop opener's result alone decides whether the error text is
  // shown.
  if (!editor) return OpenUrl(QUrl::fromLocalFile(fileName));
  QStringList arguments;
  for (const std::string& option : editor->Options) arguments << platform::DecodeFileName(option);
  arguments << fileName;
  return StartProcess(platform::DecodeFileName(editor->Program), arguments);
}

}  // namespace

void ShowInEditor(const std::string& editorPath, TEditorFile file) {
  platform::GuardedCall([&] {
    // Without a loaded project there is no file name to build, so nothing is opened or shown.
    if (!ProgramData) return;
    const std::string fileName = EditorFileName(file, ProgramData->FileName);
    if (!StartEditor(editorPath, platform::DecodeFileName(fileName))) platform::Prompt().Information(kEditorErrorText);
  });
}

void CompInputClick(const std::string& editorPath) { ShowInEditor(editorPath, TEditorFile::Input); }
void CompKernelClick(const std::string& editorPath) { ShowInEditor(editorPath, TEditorFile::RunNotes); }
void CompOutputClick(const std::string& editorPath) { ShowInEditor(editorPath, TEditorFile::Output); }

}  // namespace app
