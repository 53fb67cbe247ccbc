// The project file reader on any bytes: it must never crash, hang or
// allocate without bound, and whatever it read must write a file that reads
// back completely and writes again to the same bytes. All of it in memory.
// A staged project is written as its stage files joined: each stage is read
// in turn over the one before, as a project opened from a version 3.0 file
// is refreshed, and every stage of the written file must read completely.
// The first byte picks the layout: 0 current, 1 version 3, 2 version 2.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "platform/line_file.h"
#include "project/program_data.h"
#include "project/project_format.h"
#include "project/stage_files.h"
#include "project/stage_reader.h"

namespace {

// The file the program saves for the project just read from text.
std::string Written(const std::string& text, int format, bool mustRead) {
  if (ProgramData->StageCount == 1) return platform::JoinTextLines(ProgramData->SaveToLines());
  const std::vector<std::vector<std::string>> stages = CutIntoStages(platform::SplitTextLines(text));
  std::vector<std::string> joined;
  for (int stage = 1; stage <= ProgramData->StageCount; ++stage) {
    ProgramData->CurrentStage = stage;
    ProgramData->CurrentLayout = format == kCurrentFormat;
    // A stage the file does not hold keeps the stage before, as a missing
    // stage file does.
    if (static_cast<size_t>(stage) <= stages.size() &&
        ReadStageText(platform::JoinTextLines(stages[static_cast<size_t>(stage - 1)]), "stage") !=
            TReadOutcome::Complete &&
        mustRead)
      Fail("stage " + std::to_string(stage) + " of the written file does not read back");
    const std::vector<std::string> lines = ProgramData->StageLines();
    joined.insert(joined.end(), lines.begin(), lines.end());
  }
  ProgramData->CurrentLayout = true;
  ProgramData->CurrentStage = 1;
  return platform::JoinTextLines(joined);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int format = 1 + data[0] % 3;
  const std::string input = TextAfterMode(data, size);
  TReadOutcome outcome;
  ProgramData = TProgramData::CreateFromText(input, format, &outcome);
  const int stages = ProgramData->StageCount;
  const std::string first = Written(input, format, false);

  ProgramData = TProgramData::CreateFromText(first, kCurrentFormat, &outcome);
  if (outcome != TReadOutcome::Complete) Fail("the written file does not read back");
  if (ProgramData->StageCount != stages) Fail("the written file reads back with another stage count");
  if (Written(first, kCurrentFormat, true) != first) Fail("write, read and write again differ");
  return 0;
}
