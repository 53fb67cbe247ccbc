#include "project/stage_count.h"

#include "project/main_services.h"
#include "project/program_data.h"
#include "project/stage_controls.h"
#include "project/stage_files.h"
#include "project/stage_host.h"
#include "project/stage_switching.h"

namespace Stages {
namespace {

// Every stage is read from its file, which still carries the old count, and
// written again with the new one; a stage without a file is written from
// what the tables hold, as a copy of the stage before it.
void RewriteStages(int oldCount) {
  const int current = ProgramData->CurrentStage;
  for (int stage = 1; stage <= ProgramData->StageCount; ++stage) {
    ProgramData->CurrentStage = stage;
    LoadStageAs(stage, oldCount);
    SaveStage();
  }
  ProgramData->CurrentStage = current;
  LoadStage();
  MainForm::SetModified(true);
}

}  // namespace

void ApplyStageCount(int newCount) {
  CheckStageCount(newCount);
  const int oldCount = ProgramData->StageCount;
  const bool changed = newCount != oldCount;
  if (newCount > 1) CheckProjectFileName(ProgramData->FileName);

  if (changed && newCount > 1) {
    if (oldCount > 1) {
      // The rewrite reads every stage back from its file; the edits of the
      // current stage must be there first.
      SaveStage();
    } else {
      // Files left from an earlier staged version of the project would be
      // read back as its stages; every stage comes from the current data.
      DeleteStageFiles(ProgramData->FileName);
    }
  }

  ProgramData->StageCount = newCount;
  if (newCount == 1 || oldCount == 1 || newCount < oldCount) ProgramData->CurrentStage = 1;
  ShowStageDisplay();
  UpdateStageButtons();

  if (newCount == 1) {
    DeleteStageFiles(ProgramData->FileName);
    return;
  }
  if (changed) RewriteStages(oldCount);
  DeleteStageFiles(ProgramData->FileName, newCount + 1);
}

}  // namespace Stages
