#include "project/stage_project_files.h"

#include "project/main_services.h"
#include "project/program_data.h"
#include "project/stage_files.h"
#include "project/stage_switching.h"

namespace Stages {
namespace {

// Writing the stage file clears the modified state before the join has
// succeeded; a failed join must not leave the project looking saved.
void JoinKeepingModifiedOnFailure(const std::string& destName) {
  const bool modified = MainForm::IsModified();
  try {
    SaveStage();
    WriteStageTitle(ProgramData->FileName, TitleLine(ProgramData->Title));
    JoinStageFiles(destName, ProgramData->FileName, ProgramData->StageCount);
  } catch (...) {
    MainForm::SetModified(modified);
    throw;
  }
}

}  // namespace

void SplitOpenedProject(bool olderVersion) {
  if (ProgramData->StageCount <= 1) return;
  SplitStageFile(ProgramData->FileName, ProgramData->StageCount);
  if (olderVersion) RefreshAllStages();
}

void SaveStagedProject() {
  ProgramData->SaveFileName = ProgramData->FileName;
  JoinKeepingModifiedOnFailure(ProgramData->FileName);
}

void SaveStagedProjectAs(const std::string& newName) {
  ProgramData->PreviousFileName = ProgramData->FileName;
  JoinKeepingModifiedOnFailure(newName);
  ProgramData->FileName = newName;
  ProgramData->SaveFileName = newName;
}

}  // namespace Stages
