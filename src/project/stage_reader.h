#pragma once
// Reads one stage file into the current project and the project tables.
// Like the project data file reader, but nothing is emptied first: values go
// over what the project and the tables hold, and a table whose row count the
// file does not carry keeps its rows. Reads the version 3.0 layout while
// ProgramData->CurrentLayout is false. An input/output error of the word
// reader is shown and ends the reading; the tables are then raised to their
// MinRows and the project is marked not modified, as after a full read.
// Other errors propagate.

#include <string>

void ReadStageFile(const std::string& fileName);
