// The stage file reader on any bytes, over a new project of two to five
// stages: it must never crash, hang or allocate without bound, and never
// change the project's stage count or current stage. Whatever it read must
// write a stage file that reads back completely over the same project and
// writes again to the same bytes. The first byte sets the project: bits 0-1
// the stage count less 2, bits 2-4 the current stage (up to the count),
// bit 5 the version 3.0 layout, bits 6-7 the unit system (0 English).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_checks.h"
#include "platform/line_file.h"
#include "project/program_data.h"
#include "project/stage_reader.h"

namespace {

// As the stage file writer leaves the project: in the current layout.
std::string Written() {
  std::string text = platform::JoinTextLines(ProgramData->StageLines());
  ProgramData->CurrentLayout = true;
  return text;
}

void CheckStagesKept(int count, int current) {
  if (ProgramData->StageCount != count) Fail("a stage file changed the stage count");
  if (ProgramData->CurrentStage != current) Fail("a stage file changed the current stage");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  const int count = 2 + (mode & 3);
  const int current = std::min(count, 1 + ((mode >> 2) & 7));
  ProgramData = std::make_unique<TProgramData>();
  ProgramData->StageCount = count;
  ProgramData->CurrentStage = current;
  ProgramData->CurrentLayout = (mode & 0x20) == 0;
  ProgramData->SetUnits(std::max(1, mode >> 6));

  ReadStageText(TextAfterMode(data, size), "stage");
  CheckStagesKept(count, current);
  const std::string first = Written();
  if (ReadStageText(first, "stage") != TReadOutcome::Complete) Fail("the written stage file does not read back");
  CheckStagesKept(count, current);
  if (Written() != first) Fail("write, read and write again differ");
  return 0;
}
