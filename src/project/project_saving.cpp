/*
 * Chooses the save path by stage count: more than one stage goes through the staged-project
 * functions, otherwise the project data file is written directly, with the old name restored if a
 * write under a new one fails.
 */
#include "project/project_saving.h"

#include "project/program_data.h"
#include "project/project_file_names.h"
#include "project/stage_project_files.h"

namespace {

void SaveUnstagedAs(TProgramData& project, const std::string& newName) {
  // A failed write leaves the project under its old name.
  const std::string previous = project.FileName;
  // The new name must be in place first, because SaveToFile writes to FileName.
  project.FileName = newName;
  try {
    project.SaveToFile();
  } catch (...) {
    project.FileName = previous;
    throw;
  }
}

}  // namespace

bool SaveNeedsNewName() {
  const std::string& fileName = ProgramData->FileName;
  return IsUnnamedProject(fileName) || IsOlderProjectFile(fileName) || StageFilesNeedNewName();
}

void SaveProject(const std::optional<std::string>& newName) {
  TProgramData& project = *ProgramData;
  const bool staged = project.StageCount > 1;
  if (newName) {
    if (staged)
      SaveStagedProjectAs(*newName);
    else
      SaveUnstagedAs(project, *newName);
  } else if (staged) {
    SaveStagedProject();
  } else {
    project.SaveFileName = project.FileName;
    project.SaveToFile();
  }
}
