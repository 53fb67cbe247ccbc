#include "project/stage_reader.h"

#include "platform/ansi_text.h"
#include "project/program_data.h"
#include "project/project_file_reader.h"
#include "project/project_format.h"

TReadOutcome ReadStageFile(const std::string& fileName) {
  TProgramData& project = *ProgramData;
  return ReadProjectFile(fileName, project.CurrentLayout ? kCurrentFormat : kVersion3Format, project,
                         &TProjectFileReader::ReadStage, "Stage file " + platform::SystemToAnsi(fileName));
}
