// The expression evaluator on any text: it must never crash or hang, and it
// either gives a finite value or raises one of its own errors (an entry
// error or an arithmetic one). A first byte "," makes the comma the decimal
// separator; any other byte leaves the point.
#include <cmath>
#include <cstdint>
#include <string>

#include "common/decimal_separator.h"
#include "common/evaluator.h"
#include "fuzz_checks.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  SetDecimalSeparator(data[0] == ',' ? ',' : '.');
  const std::string text = TextAfterMode(data, size);
  try {
    if (!std::isfinite(EvaluateExpression(text))) Fail("a value that is not finite");
  } catch (const EAssignError&) {
  } catch (const EMathError&) {
  } catch (const std::exception& error) {
    Fail(std::string("an error of another kind: ") + error.what());
  }
  return 0;
}
