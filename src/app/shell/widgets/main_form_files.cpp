// The File menu's commands, the save question and the recent files.

#include <filesystem>

#include "app/run/main_graphs.h"
#include "app/run/plot_data_reader.h"
#include "app/shell/widgets/main_actions.h"
#include "app/shell/widgets/main_form.h"
#include "platform/ansi_text.h"
#include "platform/guarded_call.h"
#include "platform/prompt.h"
#include "project/main_services.h"
#include "project/program_data.h"
#include "project/project_file_names.h"
#include "project/project_notice.h"
#include "project/project_tables.h"
#include "project/stage_location.h"
#include "project/stage_project_files.h"

namespace app {
namespace {

// Descriptions and patterns alternate, separated by bars; the index of the chosen entry comes back
// with the file name and is passed to ReadFile for picking the reader format.
constexpr const char* kProjectFilter =
    "Korven 2012 (*.kv4d)|*.kv4d|Korven 3.0 (*.kvd)|*.kvd|Korven 2.0 (*.kvd)|*.kvd|All Files (*.*)|*.*";
// Older formats are read only: a project is saved in the current one.
constexpr const char* kSaveFilter = "Korven 2012 (*.kv4d)|*.kv4d";
constexpr const char* kSaveQuestion = "Do you want to save any changes?";

// Dereferences ProgramData, so it can be called only while a project exists.
bool IsStaged() { return ProgramData->StageCount > 1; }

// The display name in a message.
std::string ShownDisplayName(const std::string& fileName) { return platform::SystemToAnsi(GetDisplayName(fileName)); }

// The error_code overload reports failure instead of throwing, so an unusable folder leaves the
// current folder as it was.
void MakeFolderCurrent(const std::string& fileName) {
  std::error_code ignored;
  std::filesystem::current_path(std::filesystem::path(fileName).parent_path(), ignored);
}

}  // namespace

void TMainForm::FileNewClick() {
  // Cancelling the save question, or a save that fails, keeps the current project.
  if (!QuerySaveChanges()) return;
  NewProject();
  FinishNewProject();
}

void TMainForm::FinishNewProject() {
  // A new project starts with no pending demand for a fresh name.
  saveNeedsName_ = false;
  SetCaption();
  ShowStageControls();
}

void TMainForm::FileOpenClick() {
  if (!QuerySaveChanges()) return;
  platform::FileDialogRequest request;
  request.title = "Open";
  request.filter = kProjectFilter;
  request.defaultExt = "kvd";
  if (const auto choice = platform::Prompt().OpenFile(request)) OpenFileName(choice->fileName, choice->filterIndex);
}

void TMainForm::RecentFileClick(int entry) {
  const std::string fileName = recentFiles_.Entry(entry);
  // An empty entry returns before the save question is asked.
  if (fileName.empty() || !QuerySaveChanges()) return;
  OpenFileName(fileName, std::nullopt);
}

void TMainForm::OpenDroppedFile(const std::string& fileName) {
  // The active child commits first; a refusal stops the open before the save question.
  actions_->Run(true, [this, fileName] {
    if (!QuerySaveChanges()) return;
    OpenFileName(fileName, std::nullopt);
  });
}

void TMainForm::FileExitClick() { close(); }

bool TMainForm::QuerySaveChanges() {
  // An unmodified project goes ahead without a question.
  if (!MainForm::IsModified()) return true;
  switch (platform::Prompt().YesNoCancel(kSaveQuestion)) {
    // Yes proceeds only when the save succeeds; a Save As cancelled in its dialog returns false
    // and stops the caller.
    case platform::Answer::Yes: return Save();
    case platform::Answer::No: return true;
    // Cancel, and any other answer, stops the caller.
    default: return false;
  }
}

void TMainForm::OpenFileName(const std::string& fileName, std::optional<int> dialogFilterIndex, TOpenRoute route) {
  // Failures in ReadFile are contained by GuardedCall; if no project is left afterwards, a new one
  // is made.
  platform::GuardedCall([&] { ReadFile(fileName, dialogFilterIndex, route); });
  if (!ProgramData)
    platform::GuardedCall([this] {
      NewProject();
      FinishNewProject();
    });
}

void TMainForm::ReadFile(const std::string& name, std::optional<int> dialogFilterIndex, TOpenRoute route) {
  const std::string fileName = AbsoluteFileName(name);
  // Refused before anything is replaced: the project shown stays.
  if (!platform::GuardedCall([&] { Stages::CheckStageFilesFree(fileName); })) return;
  // The project's folder becomes current before reading and stays current even when the read
  // fails.
  MakeFolderCurrent(fileName);
  // Stays Failed unless OpenProject returns, so an exception there counts as a failed read.
  TReadOutcome outcome = TReadOutcome::Failed;
  platform::GuardedCall([&] { outcome = OpenProject(fileName, ReaderFormat(fileName, dialogFilterIndex)); });
  // A staged project opens with its stage files or not at all: without them
  // it could be saved nowhere.
  if (outcome != TReadOutcome::Failed &&
      !platform::GuardedCall([&] { Stages::SplitOpenedProject(IsOlderProjectFile(fileName)); }))
    outcome = TReadOutcome::Failed;
  if (outcome == TReadOutcome::Failed) {
    // The old project is gone already; a new one takes its place.
    NewProject();
    FinishNewProject();
    return;
  }
  // After a partial read, the next Save goes through Save As.
  saveNeedsName_ = outcome == TReadOutcome::Partial;
  SetCaption();
  const std::string plotFile = PlotFileName(fileName);
  // A plot file found for the project is read without reporting its errors.
  if (std::filesystem::exists(plotFile)) ReadPlotFile(plotFile, false);
  // Only the menu route records the file as previous, and it confirms the read only when the read
  // was complete.
  if (route == TOpenRoute::Menu) UpdatePrevFile(ProgramData->FileName);
  if (route == TOpenRoute::Menu && outcome == TReadOutcome::Complete)
    platform::Prompt().Plain("Data file: " + ShownDisplayName(ProgramData->FileName) +
                             ", has been read by KORVEN 2012");
  ShowStageControls();
}

bool TMainForm::ReadPlotFile(const std::string& plotFileName, bool reportErrors) {
  resultsLoaded_ =
      ::ReadPlotFile(plotFileName, reportErrors, graphs_, *ProgramData, SoilLayersOf(ProjectTables().NewSoil));
  return resultsLoaded_;
}

bool TMainForm::FileSaveClick() { return Save(); }

bool TMainForm::FileSaveAsClick() { return SaveAs(); }

bool TMainForm::Save() {
  // Stays false when anything inside throws, so the caller sees a failed save.
  bool saved = false;
  platform::GuardedCall([&] {
    TProgramData& project = *ProgramData;
    // An unnamed project, an older format, a partial read or stage files that need a new name all
    // go through Save As.
    if (IsUnnamedProject(project.FileName) || IsOlderProjectFile(project.FileName) || saveNeedsName_ ||
        Stages::StageFilesNeedNewName()) {
      saved = SaveAs();
      return;
    }
    if (IsStaged()) {
      Stages::SaveStagedProject();
    } else {
      project.SaveFileName = project.FileName;
      project.SaveToFile();
    }
    saved = true;
  });
  return saved;
}

bool TMainForm::SaveAs() {
  bool saved = false;
  platform::GuardedCall([&] {
    TProgramData& project = *ProgramData;
    const std::string preset = SaveAsPresetName(project.FileName);
    platform::FileDialogRequest request;
    request.title = "Save " + ShownDisplayName(preset) + " As";
    request.filter = kSaveFilter;
    // "kvd" would store a current project under the older extension.
    request.defaultExt = "kv4d";
    request.fileName = preset;
    const auto choice = platform::Prompt().SaveFile(request);
    if (!choice) return;
    // A current project under ".kvd" would later be read in the older layout.
    const std::string chosen = AbsoluteFileName(SaveAsPresetName(choice->fileName));
    if (chosen != AbsoluteFileName(choice->fileName) && std::filesystem::exists(chosen) &&
        platform::Prompt().YesNo(ShownDisplayName(chosen) + " already exists.\rDo you want to replace it?") !=
            platform::Answer::Yes)
      return;
    if (IsStaged()) {
      Stages::SaveStagedProjectAs(chosen);
    } else {
      // A failed write leaves the project under its old name.
      const std::string previous = project.FileName;
      project.FileName = chosen;
      try {
        project.SaveToFile();
      } catch (...) {
        project.FileName = previous;
        // Rethrown after the name is restored, so GuardedCall takes the failure and saved stays
        // false.
        throw;
      }
    }
    // Children are closed and subscribers told of the rename only after the write has succeeded.
    SetCaption();
    saveNeedsName_ = false;
    UpdatePrevFile(chosen);
    CloseAllChildren();
    NotifyProjectChange(TProjectChange::Renamed);
    saved = true;
  });
  return saved;
}

}  // namespace app
