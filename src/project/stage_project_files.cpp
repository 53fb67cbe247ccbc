#include "project/stage_project_files.h"

#include "platform/file_lock.h"
#include "project/program_data.h"
#include "project/project_modified.h"
#include "project/stage_files.h"
#include "project/stage_location.h"
#include "project/stage_switching.h"

namespace {

// Writing the stage file clears the modified state before the join has
// succeeded; a failed join must not leave the project looking saved.
void JoinKeepingModifiedOnFailure(const std::string& destName) {
  const bool modified = IsProjectModified();
  try {
    SaveStage();
    WriteStageTitle(ProgramData->StageBase(), TitleLine(ProgramData->Title));
    JoinStageFiles(destName, ProgramData->StageBase(), ProgramData->StageCount);
  } catch (...) {
    SetProjectModified(modified);
    throw;
  }
}

}  // namespace

void SplitOpenedProject(bool olderVersion) {
  if (ProgramData->StageCount <= 1) return;
  HoldStageFiles();
  SplitStageFile(ProgramData->FileName, ProgramData->StageCount, ProgramData->StageBase());
  if (olderVersion) RefreshAllStages();
}

bool StageFilesNeedNewName() { return ProgramData->StageCount > 1 && !ProgramData->StageFilesAside.empty(); }

void SaveStagedProject() {
  ProgramData->SaveFileName = ProgramData->FileName;
  JoinKeepingModifiedOnFailure(ProgramData->FileName);
}

void SaveStagedProjectAs(const std::string& newName) {
  std::unique_ptr<platform::TFileLock> lock = HoldStageFilesOf(newName);
  ProgramData->PreviousFileName = ProgramData->FileName;
  JoinKeepingModifiedOnFailure(newName);
  ProgramData->FileName = newName;
  ProgramData->SaveFileName = newName;
  // The stage files have moved beside the new name.
  if (lock) ProgramData->StageLock = std::move(lock);
  ProgramData->StageFilesAside.clear();
}
