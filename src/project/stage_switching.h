#pragma once
// Moving between the construction stages of a staged project. The project
// and the tables always hold the current stage; every other stage is only in
// its stage file.

// Writes the current stage to its stage file (marks the project not modified).
void SaveStage();
// Reads the current stage's file when it exists; then every open window
// shows the stage read. A missing file leaves the project as it is.
void LoadStage();
// Makes another stage current: the active child commits, the current stage
// is saved, the new one loaded; the modified state is kept, the status text
// names the new stage and the stages notice goes out. False when stage is
// already current or the active child refused its edits.
bool SwitchStage(int stage);
// Reads the file of stage as a project of stageCount stages holds it, into
// the current stage; CurrentStage and StageCount are as they were
// afterwards, however the reading ends.
void LoadStageAs(int stage, int stageCount);
// The status text for the project's stages, after a project is made or
// opened: the current stage's, or none for a single-stage project.
void ShowStageStatus();
// Asks, then copies the previous stage into the current one; a copy that
// cannot be written leaves the stage as it was. The project is
// then modified: the other stages live only in their stage files.
void CopyPreviousStage();
// Rewrites every stage file of a project opened from a version 3.0 file in
// the current layout and loads stage 1.
void RefreshAllStages();
