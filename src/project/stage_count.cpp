#include "project/stage_count.h"

#include "project/main_services.h"
#include "project/program_data.h"
#include "project/stage_controls.h"
#include "project/stage_files.h"
#include "project/stage_host.h"
#include "project/stage_switching.h"

namespace Stages {
namespace {

// Every stage is read from its file and written again with the new count; a
// stage without a file is written from what the tables hold, as a copy of
// the stage before it.
void RewriteStages(int count) {
  const int current = ProgramData->CurrentStage;
  for (int stage = 1; stage <= count; ++stage) {
    ProgramData->CurrentStage = stage;
    LoadStage();
    ProgramData->StageCount = count;  // the file read carries the old count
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
  if (changed) RewriteStages(newCount);
  DeleteStageFiles(ProgramData->FileName, newCount + 1);
}

}  // namespace Stages
