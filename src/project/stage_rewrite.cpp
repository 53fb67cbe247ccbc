#include "project/stage_rewrite.h"

#include <cstdio>

#include "platform/errors.h"
#include "platform/line_file.h"

namespace {

void PutBack(const TStageRewrite& file) {
  try {
    if (file.Before)
      platform::WriteTextLines(file.FileName, *file.Before);
    else
      std::remove(file.FileName.c_str());
  } catch (const EInOutError&) {
    // the file keeps its new text; the error that stopped the change is the one reported
  }
}

}  // namespace

void WriteAllOrNone(const std::vector<TStageRewrite>& files) {
  std::size_t written = 0;
  try {
    for (; written < files.size(); ++written) platform::WriteTextLines(files[written].FileName, files[written].After);
  } catch (...) {
    for (std::size_t i = 0; i < written; ++i) PutBack(files[i]);
    throw;
  }
}
