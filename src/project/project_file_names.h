#pragma once
// Rules for the names of project files: the display name, the name given
// on the command line, the reader format a name asks for and the name Save
// As offers.

#include <optional>
#include <string>

#include "common/file_names.h"

// The name of a project that has never been saved.
inline constexpr const char* kNewProjectName = "NewWall.kv4d";

// Fixes the folder new projects are named in: the one the program started
// in. Until it is set, the current folder is taken.
void SetStartFolder(const std::string& folder);
// "NewWall.kv4d" in that folder, so that a new project's stage files, like
// every file name, are absolute.
std::string NewProjectFileName();
// The project has never been saved under a name of the user's.
bool IsUnnamedProject(const std::string& fileName);

// Windows-1252 upper case.
std::string AnsiUpperCase(std::string text);

// Name part; an older ".kvd" project loses everything from its first "."
// on; a result longer than one character gets an upper-case first letter.
// In the file system's encoding, as the name.
std::string GetDisplayName(const std::string& fileName);

// ".kv4d" appended when the argument holds no ".".
std::string CommandLineFileName(const std::string& argument);
// An absolute, lexically normal path.
std::string AbsoluteFileName(const std::string& fileName);

// The project file was written by an older version (".kvd" in any case).
bool IsOlderProjectFile(const std::string& fileName);
// Save As offers an older project under ".kv4d", others as they are.
std::string SaveAsPresetName(const std::string& fileName);
// The files named like the project that the engine writes: its plot
// data, its output report and its run notes.
std::string PlotFileName(const std::string& fileName);
std::string OutputFileName(const std::string& fileName);
std::string RunNotesFileName(const std::string& fileName);

// Project reader format (TProjectFormat): 1 current, 2 version 3.0, 3
// version 2.0. A file chosen in the open dialog follows the chosen filter
// (the fourth, all files, reads ".kv4d" as current and anything else as
// version 2.0); a file opened otherwise is version 3.0 when it is ".kvd",
// else current.
int ReaderFormat(const std::string& fileName, std::optional<int> dialogFilterIndex);
