#pragma once
// What the external editor is started with: the program, the arguments the
// editor setting gives it, then the file as one argument of its own. No
// shell ever sees the setting or the file's name.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

inline constexpr const char* kEditorErrorText = "An error occurred in running the Word Processor";

// The project's text files the Computation menu shows in the editor.
enum class TEditorFile { Input, RunNotes, Output };

// The absolute name of that file for the project data file projectFileName.
std::string EditorFileName(TEditorFile file, const std::string& projectFileName);

struct TEditorProgram {
  std::string Program;
  std::vector<std::string> Options;  // before the file's name
};

// True when the text names a program that can be started.
using TProgramCheck = std::function<bool(const std::string& program)>;

// Nothing for a blank setting: the desktop's opener shows the file then.
// A setting that names a program is that program, blanks and all; any other
// is split into words at blanks outside double quotes, the first word the
// program and the rest its options.
std::optional<TEditorProgram> EditorProgram(const std::string& editorPath, const TProgramCheck& namesProgram);

}  // namespace app
