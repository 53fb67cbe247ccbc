#include "project/stage_count.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/line_file.h"
#include "project/program_data.h"
#include "project/project_modified.h"
#include "project/project_notice.h"
#include "project/stage_files.h"
#include "project/stage_location.h"
#include "project/stage_reader.h"
#include "project/stage_rewrite.h"
#include "project/stage_switching.h"

namespace {

using Lines = std::vector<std::string>;

void ShowStages() {
  ShowStageStatus();
  NotifyProjectChange(TProjectChange::StagesChanged);
}

class TStageCountChange {
 public:
  TStageCountChange(int oldCount, int newCount)
      : oldCount_(oldCount),
        newCount_(newCount),
        currentStage_(ProgramData->CurrentStage),
        modified_(IsProjectModified()) {}

  bool Run() {
    // The stages are read back from their files; the current stage's edits
    // must be there first. A save that fails has changed nothing to undo.
    if (oldCount_ > 1) SaveStage();
    try {
      if (!WorkOut()) {
        Restore();
        return false;
      }
      WriteAllOrNone(files_);
    } catch (...) {
      Restore();
      throw;
    }
    Commit();
    return true;
  }

 private:
  // Every stage of the new count, as text: a stage of the old count is read
  // from its file; any other copies the stage before it, which the tables
  // then hold (from a single-stage project, the project itself). Files of
  // an earlier staged version are never read back. False when a stage file
  // could not be read whole.
  bool WorkOut() {
    TProgramData& project = *ProgramData;
    for (int stage = 1; stage <= newCount_; ++stage) {
      const std::string name = StageFileName(project.StageBase(), stage);
      std::optional<Lines> before;
      if (std::filesystem::exists(name)) before = platform::ReadTextLines(name);
      project.CurrentStage = stage;
      if (before && oldCount_ > 1 && stage <= oldCount_) {
        project.StageCount = oldCount_;
        project.StageFileName = name;
        if (ReadStageFile(name) != TReadOutcome::Complete) return false;
      }
      project.StageCount = newCount_;
      files_.push_back({name, std::move(before), project.StageLines()});
    }
    return true;
  }

  void Restore() {
    TProgramData& project = *ProgramData;
    project.StageCount = oldCount_;
    project.CurrentStage = currentStage_;
    if (oldCount_ > 1)
      LoadStage();
    else
      ReleaseStageFiles();
    SetProjectModified(modified_);
  }

  void Commit() {
    TProgramData& project = *ProgramData;
    DeleteStageFiles(project.StageBase(), newCount_ + 1);
    project.StageCount = newCount_;
    project.CurrentStage = oldCount_ == 1 || newCount_ < oldCount_ ? 1 : currentStage_;
    LoadStage();
    ShowStages();
    SetProjectModified(true);
  }

  int oldCount_;
  int newCount_;
  int currentStage_;
  bool modified_;
  std::vector<TStageRewrite> files_;
};

}  // namespace

bool ApplyStageCount(int newCount) {
  CheckStageCount(newCount);
  TProgramData& project = *ProgramData;
  const int oldCount = project.StageCount;
  if (newCount == 1) {
    // The stage shown stays, as the data of the unstaged project.
    DeleteStageFiles(project.StageBase());
    ReleaseStageFiles();
    project.StageCount = 1;
    project.CurrentStage = 1;
    ShowStages();
    return true;
  }
  CheckProjectFileName(project.FileName);
  if (newCount == oldCount) {
    DeleteStageFiles(project.StageBase(), newCount + 1);
    ShowStages();
    return true;
  }
  HoldStageFiles();
  return TStageCountChange(oldCount, newCount).Run();
}
