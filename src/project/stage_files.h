#pragma once
// The stage files of a staged project: one file per construction stage next
// to the project data file, named like it with the extension ".st1" to ".st5".
// The project data file of a staged project is its stage files one after the
// other; each later stage begins with a line holding the stage mark.

#include <string>
#include <vector>

inline constexpr int kMaxStages = 5;
inline constexpr const char* kStageMark = " Stage No :";

// The lines of each stage in the lines of a project data file: stage 1
// from the first line, every later stage from a line holding the mark, at
// most five stages.
std::vector<std::vector<std::string>> CutIntoStages(const std::vector<std::string>& lines);

// Raises EAssertionFailed for a stage count outside 1 to 5.
void CheckStageCount(int stageCount);

// FileName with its extension replaced by ".st" and the stage number (1 to 5);
// a name without extension gets it appended.
std::string StageFileName(const std::string& fileName, int stage);

// Raises EInOutError when fileName is itself one of its stage file names, so
// that writing the stages would overwrite the project data file.
void CheckProjectFileName(const std::string& fileName);

// Deletes the stage files of fileName from stage `first` to 5 that exist;
// never fileName itself.
void DeleteStageFiles(const std::string& fileName, int first = 1);

// Cuts the project data file into the stage files of stages 1 to stageCount,
// named after baseName (empty: fileName); every stage file of that name is
// deleted first. Raises EInOutError when the file cannot be read or a stage
// file cannot be written.
void SplitStageFile(const std::string& fileName, int stageCount, const std::string& baseName = {});

// Makes titleLine the first line of stage 1's file of fileName, when that
// file can be read: the title is the project's, edited in any stage. Raises
// EInOutError when the file cannot be written.
void WriteStageTitle(const std::string& fileName, const std::string& titleLine);

// Writes destName from the stage files 1 to stageCount of baseName. Every
// stage file is read before destName is touched, so a missing one leaves
// destName as it was. When destName differs from baseName the stage files
// move to destName's stage names, replacing stale ones there and deleting
// those above stageCount; on failure the files of baseName stay.
void JoinStageFiles(const std::string& destName, const std::string& baseName, int stageCount);
