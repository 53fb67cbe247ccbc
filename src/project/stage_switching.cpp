/*
 * Moves the project between stages by writing the current stage to its stage file and reading
 * another one in; only the current stage lives in ProgramData and the tables. SaveStage and
 * LoadStage both work out StageFileName from StageBase and CurrentStage first, so callers set
 * CurrentStage before calling them. Because writing a stage clears the modified flag, the callers
 * here save that flag before SaveStage and restore it afterwards.
 */
#include "project/stage_switching.h"

#include <filesystem>

#include "gridtable/grid_table.h"
#include "platform/prompt.h"
#include "project/main_host.h"
#include "project/program_data.h"
#include "project/project_modified.h"
#include "project/project_notice.h"
#include "project/stage_controls.h"
#include "project/stage_files.h"
#include "project/stage_host.h"
#include "project/stage_reader.h"

namespace {

// Every open window reads the stage just loaded, so none commits the values
// of the stage it showed before.
void ReloadOpenWindows() {
  for (TGridTable* table : GridTables()) table->ValuesReplaced();
  NotifyProjectChange(TProjectChange::StageLoaded);
}

void SetCurrentStageFileName() {
  ProgramData->StageFileName = StageFileName(ProgramData->StageBase(), ProgramData->CurrentStage);
}

}  // namespace

void SaveStage() {
  SetCurrentStageFileName();
  ProgramData->WriteStageFile();
}

void LoadStage() {
  SetCurrentStageFileName();
  // With no file for this stage the project keeps the values it holds, so a stage that has never
  // been saved starts as a copy of the one shown before.
  if (!std::filesystem::exists(ProgramData->StageFileName)) return;
  ReadStageFile(ProgramData->StageFileName);
  ReloadOpenWindows();
}

bool SwitchStage(int stage) {
  if (stage == ProgramData->CurrentStage) return false;
  if (!MainHost().DeactivateActiveChild()) return false;
  const bool modified = IsProjectModified();
  SaveStage();
  ProgramData->CurrentStage = stage;
  LoadStage();
  // SaveStage cleared the modified flag; restoring it keeps unsaved project changes visible after
  // a switch.
  SetProjectModified(modified);
  StageHost().SetStatusText(StageStatusText(stage));
  NotifyProjectChange(TProjectChange::StagesChanged);
  return true;
}

void ShowStageStatus() {
  const bool staged = ProgramData->StageCount > 1;
  StageHost().SetStatusText(staged ? StageStatusText(ProgramData->CurrentStage) : std::string());
}

void LoadStageAs(int stage, int stageCount) {
  struct TKept {
    int Stage = ProgramData->CurrentStage;
    int Count = ProgramData->StageCount;
    // The destructor puts both values back on a normal return and when LoadStage raises.
    ~TKept() {
      ProgramData->CurrentStage = Stage;
      ProgramData->StageCount = Count;
    }
  } kept;
  ProgramData->CurrentStage = stage;
  ProgramData->StageCount = stageCount;
  LoadStage();
}

void CopyPreviousStage() {
  const int current = ProgramData->CurrentStage;
  if (platform::Prompt().YesNo(CopyPreviousStageQuestion(current)) != platform::Answer::Yes) return;
  // The stage shown goes to its file first, so that a copy that cannot be
  // written leaves it as it was.
  const bool modified = IsProjectModified();
  SaveStage();
  try {
    // The previous stage's file is read into the shown stage, and CurrentStage is back to current
    // before SaveStage; for example, with stage 3 shown, stage 2's file is read and then written
    // as stage 3's file.
    LoadStageAs(current - 1, ProgramData->StageCount);
    SaveStage();
  } catch (...) {
    // Reads the current stage again from the file written just before the copy.
    LoadStage();
    SetProjectModified(modified);
    throw;
  }
  SetProjectModified(true);
}

void RefreshAllStages() {
  const int count = ProgramData->StageCount;
  try {
    for (int stage = 1; stage <= count; ++stage) {
      ProgramData->CurrentStage = stage;
      // Cleared before each read, because StageFormat picks the version 3.0 layout from it.
      ProgramData->CurrentLayout = false;
      LoadStage();
      SaveStage();
      StageHost().SetStatusText(StageStatusText(stage));
    }
  } catch (...) {
    // On a failure the layout flag goes back to current for later reads; CurrentStage stays at the
    // stage that failed.
    ProgramData->CurrentLayout = true;
    throw;
  }
  ProgramData->CurrentLayout = true;
  ProgramData->CurrentStage = 1;
  LoadStage();
  StageHost().SetStatusText(StageStatusText(1));
}
