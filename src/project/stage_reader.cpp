/*
 * Two thin entry points that read one stage file, from disk or from text in memory, into
 * ProgramData. Both go through the shared project reader with TProjectFileReader::ReadStage as the
 * section reader. The format follows CurrentLayout, and the messages name the file.
 */
#include "project/stage_reader.h"

#include <utility>

#include "platform/ansi_text.h"
#include "project/program_data.h"
#include "project/project_file_reader.h"
#include "project/project_format.h"

namespace {

int StageFormat() { return ProgramData->CurrentLayout ? kCurrentFormat : kVersion3Format; }

std::string About(const std::string& fileName) { return "Stage file " + platform::SystemToAnsi(fileName); }

}  // namespace

TReadOutcome ReadStageFile(const std::string& fileName) {
  return ReadProjectFile(fileName, StageFormat(), *ProgramData, &TProjectFileReader::ReadStage, About(fileName));
}

TReadOutcome ReadStageText(std::string text, const std::string& fileName) {
  return ReadProjectText(std::move(text), StageFormat(), *ProgramData, &TProjectFileReader::ReadStage, About(fileName));
}
