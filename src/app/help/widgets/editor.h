#pragma once
// The Computation menu's editor commands. editorPath is the editor setting;
// empty hands the file to the desktop's opener. A failure to start shows
// "An error occurred in running the Word Processor"; nothing is thrown.

#include <string>

#include "app/help/editor_command.h"

namespace app {

// The file of the current project in the editor.
void ShowInEditor(const std::string& editorPath, TEditorFile file);

// "Edit I&nput Text": the project data file.
void CompInputClick(const std::string& editorPath);
// "Edit &Processor-Run Notes": the ".kv4r" file.
void CompKernelClick(const std::string& editorPath);
// "Edit &Output Text" and the toolbar's "View Output File": the ".kv4o" file.
void CompOutputClick(const std::string& editorPath);

}  // namespace app
