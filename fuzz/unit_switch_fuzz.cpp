// The unit switch on any project the reader takes: switched to another
// system (English, SI or generic), written and read back completely, then
// switched back, written and read, the project holds the values it had,
// within the writer's eight digits. A switch that would
// overflow is refused whole: the project keeps every value and its system.
// The first byte picks the layout (its value modulo 3: 0 current,
// 1 version 3, 2 version 2) and the new system (its value / 3, modulo 3,
// plus 1).
#include <cstdint>
#include <string>

#include "common/unit_system.h"
#include "fuzz_checks.h"
#include "platform/errors.h"
#include "platform/line_file.h"
#include "project/program_data.h"
#include "project/project_format.h"
#include "project_state.h"

namespace {

// Eight digits written, each value rounded once on the way out and once in
// the switch; a value below the smallest normal one may underflow to zero,
// also once multiplied by a factor of the switch.
constexpr long double kTolerance = 1e-7L;
constexpr long double kSmallest = 1e-4900L;

// The project read back from text in the current layout.
bool ReadBack(const std::string& text) {
  TReadOutcome outcome;
  ProgramData = TProgramData::CreateFromText(text, kCurrentFormat, &outcome);
  return outcome == TReadOutcome::Complete;
}

std::string Written() { return platform::JoinTextLines(ProgramData->SaveToLines()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int format = 1 + data[0] % 3;
  const int target = 1 + data[0] / 3 % 3;
  ProgramData = TProgramData::CreateFromText(TextAfterMode(data, size), format);
  // The project as a file the program wrote holds it; one that does not
  // read back is the project target's to report.
  if (!ReadBack(Written())) return 0;
  const int system = ProgramData->Units;
  const TProjectState before = CurrentProjectState();

  try {
    ProgramData->SetUnits(target);
  } catch (const EMathError&) {
    if (!StateDifference(before, CurrentProjectState(), 0.0L, 0.0L).empty())
      Fail("a refused switch changed the project");
    return 0;
  }
  if (ProgramData->Units != target) Fail("the switch did not take the new system");
  const std::string switched = Written();
  if (!ReadBack(switched)) Fail("the switched project does not read back");

  try {
    ProgramData->SetUnits(system);
  } catch (const EMathError&) {
    Fail("the switch back overflows");
  }
  if (!ReadBack(Written())) Fail("the project switched back does not read back");
  const std::string difference = StateDifference(before, CurrentProjectState(), kTolerance, kSmallest);
  if (!difference.empty()) Fail("switched, written, read and switched back: " + difference);
  return 0;
}
