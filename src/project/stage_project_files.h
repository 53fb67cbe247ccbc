#pragma once
// The file commands' part for a staged project: its stage files are made on
// open and joined into the project data file on Save and Save As.

#include <string>

namespace Stages {

// After a project was read: a staged one is split into its stage files;
// those of a project read from a version 3.0 file are then rewritten in the
// current layout. Nothing for a single-stage project.
void SplitOpenedProject(bool olderVersion);

// Save: the current stage to its stage file, then the stage files joined
// into the project data file. On failure the project file is as it was and
// the project keeps its modified state.
void SaveStagedProject();

// Save As under newName: the same join into newName, after which the stage
// files carry the new name. FileName and SaveFileName become newName only
// when the join succeeded; PreviousFileName keeps the name before.
void SaveStagedProjectAs(const std::string& newName);

}  // namespace Stages
