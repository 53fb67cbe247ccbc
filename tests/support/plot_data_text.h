#pragma once
// Plot-data file text of any size, for the over-limit reads and the
// benchmark. Every value follows its row so that a misplaced one shows.

#include <string>

#include "common/number_text.h"

namespace testsupport {

struct PlotBlockShape {
  int pressureRows = 2;
  int units = 2;
  int curves = 1;
  int curvePoints = 2;
  int cases = 1;
  int resultRows = 2;
};

inline std::string PlotBlockText(const PlotBlockShape& shape, int caseIndex = 0) {
  std::string text;
  auto add = [&](long double value) { text += ' ' + FormatGeneral(value, 8); };
  auto end = [&] { text += "\r\n"; };
  add(shape.pressureRows);
  end();
  for (int j = 0; j < shape.pressureRows; ++j) {
    for (long double value : {j * 0.25L, 10.0L + j + caseIndex, 8.0L + j, 2.0L}) add(value);
    end();
  }
  add(shape.units);
  end();
  add(shape.curves);
  end();
  for (int i = 0; i < shape.curves; ++i) {
    add(i + 1);
    add(shape.curvePoints);
    end();
    for (int k = 0; k < shape.curvePoints; ++k) {
      add(0.01L * k - 0.5L);
      add(k * 3.0L - 100.0L);
    }
    end();
  }
  add(shape.cases);
  end();
  add(shape.resultRows);
  end();
  add(0);
  end();
  for (int j = 0; j < shape.resultRows; ++j) {
    for (long double value : {j * 0.25L, 0.001L * (caseIndex + 1) * (j + 1), 1.0L * j + caseIndex, -1.0L * j, 0.5L * j})
      add(value);
    end();
  }
  return text;
}

// shape.cases blocks of the same shape.
inline std::string PlotFileText(const PlotBlockShape& shape) {
  std::string text;
  for (int c = 0; c < (shape.cases > 0 ? shape.cases : 1); ++c) text += PlotBlockText(shape, c);
  return text;
}

}  // namespace testsupport
