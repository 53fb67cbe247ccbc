#pragma once
// The file commands' part for a staged project: its stage files are made on
// open and joined into the project data file on Save and Save As.

#include <string>

// After a project was read: a staged one takes its stage files (raising
// EInOutError when another program holds them) and is split into them;
// those of a project read from a version 3.0 file are then rewritten in the
// current layout. Nothing for a single-stage project.
void SplitOpenedProject(bool olderVersion);

// The stage files live away from the project data file, whose folder
// cannot be written: Save must ask for a new name.
bool StageFilesNeedNewName();

// Save: the current stage to its stage file, then the stage files joined
// into the project data file. On failure the project file is as it was and
// the project keeps its modified state.
void SaveStagedProject();

// Save As under newName: the same join into newName, after which the stage
// files carry the new name and live beside it. FileName and SaveFileName become newName only
// when the join succeeded; PreviousFileName keeps the name before.
void SaveStagedProjectAs(const std::string& newName);
