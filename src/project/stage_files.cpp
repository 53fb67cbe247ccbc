#include "project/stage_files.h"

#include <filesystem>
#include <vector>

#include "common/file_names.h"
#include "platform/ansi_text.h"
#include "platform/errors.h"
#include "platform/line_file.h"

namespace {

using Lines = std::vector<std::string>;

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

std::string MissingStageFile(const std::string& stageName, const std::string& destName) {
  return "The stage file " + platform::SystemToAnsi(stageName) + " is missing or cannot be read.\rThe file " +
         platform::SystemToAnsi(destName) + " was not written.";
}

}  // namespace

// The first line is the title and is never tested, so a title holding the
// mark does not cut the file; nor is the last, which holds the stage number.
// A sixth mark and those after it begin no stage, so their lines stay with
// stage 5 and nothing of the file is dropped.
std::vector<Lines> CutIntoStages(const Lines& lines) {
  std::vector<Lines> stages(1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool tested = i > 0 && i + 1 < lines.size();
    if (tested && stages.size() < kMaxStages && lines[i].find(kStageMark) != std::string::npos) stages.emplace_back();
    stages.back().push_back(lines[i]);
  }
  return stages;
}

void CheckStageCount(int stageCount) {
  if (stageCount < 1 || stageCount > kMaxStages)
    throw EAssertionFailed("Stage count " + std::to_string(stageCount) + " outside 1 to 5");
}

std::string StageFileName(const std::string& fileName, int stage) {
  if (stage < 1 || stage > kMaxStages) throw EAssertionFailed("Stage " + std::to_string(stage) + " outside 1 to 5");
  return ChangeFileExt(fileName, ".st" + std::to_string(stage));
}

void CheckProjectFileName(const std::string& fileName) {
  for (int stage = 1; stage <= kMaxStages; ++stage) {
    if (StageFileName(fileName, stage) == fileName)
      throw EInOutError("The project data file " + platform::SystemToAnsi(fileName) +
                        " has the extension of a stage file (.st1 to .st5).\rPlease, save the project under "
                        "another name before using construction stages.");
  }
}

void DeleteStageFiles(const std::string& fileName, int first) {
  for (int stage = first; stage <= kMaxStages; ++stage) {
    const std::string name = StageFileName(fileName, stage);
    if (name == fileName) continue;  // never the project data file itself
    std::error_code ignored;         // a file that is not there is what we want
    std::filesystem::remove(name, ignored);
  }
}

void SplitStageFile(const std::string& fileName, int stageCount, const std::string& baseName) {
  CheckStageCount(stageCount);
  CheckProjectFileName(fileName);
  const std::string& base = baseName.empty() ? fileName : baseName;
  const std::vector<Lines> stages = CutIntoStages(platform::ReadTextLines(fileName));
  DeleteStageFiles(base);
  // A stage the file does not hold gets no stage file: loading it keeps the
  // stage shown before, as for any missing stage file.
  for (int stage = 1; stage <= stageCount && stage <= static_cast<int>(stages.size()); ++stage)
    platform::WriteTextLines(StageFileName(base, stage), stages[static_cast<size_t>(stage - 1)]);
}

void WriteStageTitle(const std::string& fileName, const std::string& titleLine) {
  const std::string name = StageFileName(fileName, 1);
  Lines lines;
  try {
    lines = platform::ReadTextLines(name);
  } catch (const EInOutError&) {
    return;  // the join names the file that cannot be read
  }
  if (lines.empty() || lines.front() == titleLine) return;
  lines.front() = titleLine;
  platform::WriteTextLines(name, lines);
}

void JoinStageFiles(const std::string& destName, const std::string& baseName, int stageCount) {
  CheckStageCount(stageCount);
  CheckProjectFileName(destName);
  std::vector<Lines> stages;
  Lines joined;
  for (int stage = 1; stage <= stageCount; ++stage) {
    const std::string name = StageFileName(baseName, stage);
    try {
      stages.push_back(platform::ReadTextLines(name));
    } catch (const EInOutError&) {
      throw EInOutError(MissingStageFile(name, destName));
    }
    joined.insert(joined.end(), stages.back().begin(), stages.back().end());
  }
  platform::WriteTextLines(destName, joined);
  if (destName == baseName || SameFile(StageFileName(destName, 1), StageFileName(baseName, 1))) return;

  // Write every target first and remove the sources only then, so a failure
  // leaves the stage files of baseName complete. Writing from the text read
  // above also works across file systems, where a rename cannot.
  for (int stage = 1; stage <= stageCount; ++stage)
    platform::WriteTextLines(StageFileName(destName, stage), stages[static_cast<size_t>(stage - 1)]);
  for (int stage = 1; stage <= stageCount; ++stage) {
    std::error_code ignored;  // the text is safe under the new name already
    std::filesystem::remove(StageFileName(baseName, stage), ignored);
  }
  DeleteStageFiles(destName, stageCount + 1);
}
