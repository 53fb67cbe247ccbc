/*
 * Switches the project's unit system. For a staged project, TStagedSwitch reads each existing
 * stage file into ProgramData, converts it and keeps the file's text before and after in memory.
 * WriteAllOrNone writes them only when every stage was read whole. Finish runs on success and on
 * failure alike, setting the original current stage back, reloading it from its file and restoring
 * the saved modified flag.
 */
#include "project/unit_switch.h"

#include <filesystem>
#include <string>
#include <vector>

#include "common/unit_system.h"
#include "platform/line_file.h"
#include "project/program_data.h"
#include "project/project_modified.h"
#include "project/stage_files.h"
#include "project/stage_reader.h"
#include "project/stage_rewrite.h"
#include "project/stage_switching.h"

namespace {

using Lines = std::vector<std::string>;

class TStagedSwitch {
 public:
  explicit TStagedSwitch(int newSystem)
      : newSystem_(newSystem), current_(ProgramData->CurrentStage), modified_(IsProjectModified()) {}

  bool Run() {
    // The current stage's edits reach its file first, so the conversion reads them and Finish
    // reloads them.
    SaveStage();
    try {
      const bool converted = ConvertAll();
      if (converted) WriteAllOrNone(stages_);
      Finish();
      return converted && changed_;
    } catch (...) {
      Finish();
      throw;
    }
  }

 private:
  // Each stage that has a file, read, converted and written out in memory;
  // false when one could not be read whole.
  bool ConvertAll() {
    TProgramData& project = *ProgramData;
    for (int stage = 1; stage <= project.StageCount; ++stage) {
      const std::string fileName = StageFileName(project.StageBase(), stage);
      if (!std::filesystem::exists(fileName)) continue;  // nothing of it to convert
      Lines before = platform::ReadTextLines(fileName);
      project.CurrentStage = stage;
      project.StageFileName = fileName;
      if (ReadStageFile(fileName) != TReadOutcome::Complete) return false;
      // Set once any stage held a system other than the target before its conversion; for example,
      // a project already in system 2 switched to 2 gives false.
      changed_ = changed_ || project.Units != newSystem_;
      project.ConvertUnits(newSystem_);
      stages_.push_back({fileName, std::move(before), project.StageLines()});
    }
    return true;
  }

  // The current stage is read again from its own file.
  void Finish() {
    ProgramData->CurrentStage = current_;
    LoadStage();
    SetProjectModified(modified_);
  }

  int newSystem_;
  int current_;
  bool modified_;
  bool changed_ = false;
  std::vector<TStageRewrite> stages_;
};

}  // namespace

bool SwitchProjectUnits(int newSystem) {
  TProgramData& project = *ProgramData;
  // Only the staged path clamps newSystem here; a single-stage project passes it to SetUnits and
  // reports whether Units changed.
  if (project.StageCount > 1) return TStagedSwitch(ClampUnitSystem(newSystem)).Run();
  const int before = project.Units;
  project.SetUnits(newSystem);
  return project.Units != before;
}
