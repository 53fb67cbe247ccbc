#include "app/shell/file_commands.h"

#include <filesystem>

#include "app/run/run_results.h"
#include "app/shell/main_caption.h"
#include "platform/ansi_text.h"
#include "platform/guarded_call.h"
#include "platform/prompt.h"
#include "project/program_data.h"
#include "project/project_file_names.h"
#include "project/project_modified.h"
#include "project/project_notice.h"
#include "project/project_saving.h"
#include "project/stage_location.h"
#include "project/stage_project_files.h"
#include "project/stage_switching.h"

namespace app {
namespace {

constexpr const char* kProjectFilter =
    "Korven 2012 (*.kv4d)|*.kv4d|Korven 3.0 (*.kvd)|*.kvd|Korven 2.0 (*.kvd)|*.kvd|All Files (*.*)|*.*";
// Older formats are read only: a project is saved in the current one.
constexpr const char* kSaveFilter = "Korven 2012 (*.kv4d)|*.kv4d";
constexpr const char* kSaveQuestion = "Do you want to save any changes?";

// The display name in a message.
std::string ShownDisplayName(const std::string& fileName) { return platform::SystemToAnsi(GetDisplayName(fileName)); }

void MakeFolderCurrent(const std::string& fileName) {
  std::error_code ignored;
  std::filesystem::current_path(std::filesystem::path(fileName).parent_path(), ignored);
}

}  // namespace

TFileCommands::TFileCommands(TFileCommandsHost& host, TRunResults& results) : host_(host), results_(results) {}

void TFileCommands::Start(const std::optional<std::string>& argument) {
  const std::string fileName = argument ? AbsoluteFileName(CommandLineFileName(*argument)) : std::string();
  // The file is read as a recent entry is (an older ".kvd" in its own
  // layout), without the notice and without joining the recent list. A name
  // too long to look up names no file.
  std::error_code unreachable;
  if (!fileName.empty() && std::filesystem::is_regular_file(fileName, unreachable))
    OpenFileName(fileName, std::nullopt, TOpenRoute::CommandLine);
  else
    platform::GuardedCall(NewProject);
  ShowCaption();
  ShowStageStatus();
}

void TFileCommands::New() {
  if (!QuerySaveChanges()) return;
  NewProject();
  NewProjectShown();
}

void TFileCommands::NewProjectShown() {
  saveNeedsName_ = false;
  ShowCaption();
  ShowStageStatus();
}

void TFileCommands::Open() {
  if (!QuerySaveChanges()) return;
  platform::FileDialogRequest request;
  request.title = "Open";
  request.filter = kProjectFilter;
  request.defaultExt = "kvd";
  if (const auto choice = platform::Prompt().OpenFile(request)) OpenFileName(choice->fileName, choice->filterIndex);
}

void TFileCommands::OpenRecent(int entry) {
  const std::string fileName = recentFiles_.Entry(entry);
  if (!fileName.empty()) OpenNamed(fileName);
}

void TFileCommands::OpenNamed(const std::string& fileName) {
  if (!QuerySaveChanges()) return;
  OpenFileName(fileName, std::nullopt);
}

bool TFileCommands::QuerySaveChanges() {
  if (!IsProjectModified()) return true;
  switch (platform::Prompt().YesNoCancel(kSaveQuestion)) {
    case platform::Answer::Yes: return Save();
    case platform::Answer::No: return true;
    default: return false;
  }
}

bool TFileCommands::MayClose() { return host_.DeactivateActiveChild() && QuerySaveChanges(); }

void TFileCommands::OpenFileName(const std::string& fileName, std::optional<int> dialogFilterIndex, TOpenRoute route) {
  platform::GuardedCall([&] { ReadFile(fileName, dialogFilterIndex, route); });
  if (!ProgramData)
    platform::GuardedCall([this] {
      NewProject();
      NewProjectShown();
    });
}

void TFileCommands::ReadFile(const std::string& name, std::optional<int> dialogFilterIndex, TOpenRoute route) {
  const std::string fileName = AbsoluteFileName(name);
  // Refused before anything is replaced: the project shown stays.
  if (!platform::GuardedCall([&] { CheckStageFilesFree(fileName); })) return;
  MakeFolderCurrent(fileName);
  TReadOutcome outcome = TReadOutcome::Failed;
  platform::GuardedCall([&] { outcome = OpenProject(fileName, ReaderFormat(fileName, dialogFilterIndex)); });
  // A staged project opens with its stage files or not at all: without them
  // it could be saved nowhere.
  if (outcome != TReadOutcome::Failed &&
      !platform::GuardedCall([&] { SplitOpenedProject(IsOlderProjectFile(fileName)); }))
    outcome = TReadOutcome::Failed;
  if (outcome == TReadOutcome::Failed) {
    // The old project is gone already; a new one takes its place.
    NewProject();
    NewProjectShown();
    return;
  }
  saveNeedsName_ = outcome == TReadOutcome::Partial;
  ShowCaption();
  const std::string plotFile = PlotFileName(fileName);
  if (std::filesystem::exists(plotFile)) results_.Read(plotFile, false);
  if (route == TOpenRoute::Menu) UpdatePrevFile(ProgramData->FileName);
  if (route == TOpenRoute::Menu && outcome == TReadOutcome::Complete)
    platform::Prompt().Plain("Data file: " + ShownDisplayName(ProgramData->FileName) +
                             ", has been read by KORVEN 2012");
  ShowStageStatus();
}

bool TFileCommands::Save() {
  bool saved = false;
  platform::GuardedCall([&] {
    if (saveNeedsName_ || SaveNeedsNewName()) {
      saved = SaveAs();
      return;
    }
    SaveProject();
    saved = true;
  });
  return saved;
}

bool TFileCommands::SaveAs() {
  bool saved = false;
  platform::GuardedCall([&] {
    const std::string preset = SaveAsPresetName(ProgramData->FileName);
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
    SaveProject(chosen);
    ShowCaption();
    saveNeedsName_ = false;
    UpdatePrevFile(chosen);
    host_.CloseAllChildren();
    NotifyProjectChange(TProjectChange::Renamed);
    saved = true;
  });
  return saved;
}

void TFileCommands::ShowCaption() { host_.SetCaption(MainCaption(ProgramData->FileName)); }

void TFileCommands::UpdatePrevFile(const std::string& fileName) {
  if (recentFiles_.Update(fileName)) host_.RecentFilesChanged();
}

}  // namespace app
