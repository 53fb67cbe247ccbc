// The expression evaluator on any text: it must never crash or hang, and it
// either gives a finite value or raises one of its own errors (an entry
// error or an arithmetic one). A first byte "," makes the comma the decimal
// separator; any other byte leaves the point.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/decimal_separator.h"
#include "common/evaluator.h"
#include "platform/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  SetDecimalSeparator(data[0] == ',' ? ',' : '.');
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    if (!std::isfinite(EvaluateExpression(text))) {
      std::fprintf(stderr, "a value that is not finite\n");
      std::abort();
    }
  } catch (const EAssignError&) {
  } catch (const EMathError&) {
  } catch (const std::exception& error) {
    std::fprintf(stderr, "an error of another kind: %s\n", error.what());
    std::abort();
  }
  return 0;
}
