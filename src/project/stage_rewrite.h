#pragma once
// New text for several stage files at once, written all or none: a change
// that spans the stages (a unit switch, a new stage count) must not leave
// some of them changed.

#include <optional>
#include <string>
#include <vector>

struct TStageRewrite {
  std::string FileName;
  std::optional<std::vector<std::string>> Before;  // none: there was no file
  std::vector<std::string> After;
};

// Writes every After in order. When one cannot be written, the files
// written before it get their Before back (or go again, where there was
// none) and its error is raised.
void WriteAllOrNone(const std::vector<TStageRewrite>& files);
