// The project file reader on any bytes: it must never crash, hang or
// allocate without bound, and whatever it read must write a file that reads
// back completely and writes again to the same bytes. All of it in memory.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "project/program_data.h"
#include "project/project_format.h"
#include "project/stage_text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int format = 1 + data[0] % 3;
  TReadOutcome outcome;
  ProgramData =
      TProgramData::CreateFromText(std::string(reinterpret_cast<const char*>(data + 1), size - 1), format, &outcome);
  // Staged projects are joined from stage files, never written whole.
  if (ProgramData->StageCount != 1) return 0;

  const std::string first = JoinTextLines(ProgramData->SaveToLines());
  ProgramData = TProgramData::CreateFromText(first, kCurrentFormat, &outcome);
  if (outcome != TReadOutcome::Complete) {
    std::fprintf(stderr, "the written file does not read back\n");
    std::abort();
  }
  if (JoinTextLines(ProgramData->SaveToLines()) != first) {
    std::fprintf(stderr, "write, read and write again differ\n");
    std::abort();
  }
  return 0;
}
