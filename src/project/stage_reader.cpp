#include "project/stage_reader.h"

#include "project/program_data.h"
#include "project/project_file_reader.h"

void ReadStageFile(const std::string& fileName) {
  TProgramData& project = *ProgramData;
  ReadProjectFile(fileName, project.CurrentLayout ? 1 : 2, project, &TProjectFileReader::ReadStage);
}
