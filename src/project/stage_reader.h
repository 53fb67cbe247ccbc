#pragma once
// Reads one stage file into the current project and the project tables.
// Like the project data file reader, but nothing is emptied first: values go
// over what the project and the tables hold, and a table whose row count the
// file does not carry keeps its rows. Reads the version 3.0 layout while
// ProgramData->CurrentLayout is false. A file whose stage count is not the
// project's is invalid and nothing of it is read: the project keeps its
// count. An error that ends the reading is shown, naming the file; the
// tables keep what was read, are raised to their MinRows and the project is
// marked not modified, as after a full read, so a stage switch still
// completes and keeps the modified state it had. Returns how far the file
// was read.

#include <string>

enum class TReadOutcome;

TReadOutcome ReadStageFile(const std::string& fileName);
// The same from the text of a stage file held in memory; fileName only names
// it in a message.
TReadOutcome ReadStageText(std::string text, const std::string& fileName);
