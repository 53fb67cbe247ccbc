#pragma once
// The File menu's commands (New, Open, Save, Save As), the save question,
// the project named at start-up or dropped on the window, and the recent
// files. Every question and file dialog goes through the prompt layer; the
// main window is reached only through TFileCommandsHost.

#include <optional>
#include <string>

#include "app/shell/recent_files.h"
#include "project/main_host.h"

namespace app {

class TRunResults;

// What the file commands need of the main window: what the project code
// needs (its children committed or closed), its caption and its settings.
class TFileCommandsHost : public TMainHost {
 public:
  // A file name in the caption is in the file system's encoding.
  virtual void SetCaption(const std::string& caption) = 0;
  // The recent files changed: they go to the settings.
  virtual void RecentFilesChanged() = 0;
};

class TFileCommands {
 public:
  // results: where a project's plot-data file is read to.
  TFileCommands(TFileCommandsHost& host, TRunResults& results);
  TFileCommands(const TFileCommands&) = delete;
  TFileCommands& operator=(const TFileCommands&) = delete;

  // At start-up: the project named by the program's first argument, in the
  // file system's encoding (".kv4d" added when it holds no "."), or a new
  // one when the program was given none or it names no file.
  void Start(const std::optional<std::string>& argument);

  void New();
  void Open();
  // A recent-file entry (0 the most recent); an empty one opens nothing.
  void OpenRecent(int entry);
  // A file named outside the open dialog (dropped on the window, say): the
  // save question, then the file.
  void OpenNamed(const std::string& fileName);
  // True when the project was written.
  bool Save();
  bool SaveAs();

  // "Do you want to save any changes?" when the project is modified; true
  // when the command that asks may go on.
  bool QuerySaveChanges();
  // The program is to end: the active child commits, then the save
  // question. True when it may end.
  bool MayClose();

  // Where a file to open was named.
  enum class TOpenRoute { Menu, CommandLine };
  // Replaces the project by the file's, on the one road every opening
  // takes. dialogFilterIndex: the open dialog's filter when the file was
  // chosen there. Opened from the command line, the file gives no notice
  // and does not join the recent files. A file that cannot be read leaves
  // a new project.
  void OpenFileName(const std::string& fileName, std::optional<int> dialogFilterIndex,
                    TOpenRoute route = TOpenRoute::Menu);

  const TRecentFiles& RecentFiles() const { return recentFiles_; }
  // The list as the settings hold it; not written back.
  void SetRecentFiles(const TRecentFiles::Entries& entries) { recentFiles_.Assign(entries); }

 private:
  void ReadFile(const std::string& fileName, std::optional<int> dialogFilterIndex, TOpenRoute route);
  void NewProjectShown();
  void ShowCaption();
  void UpdatePrevFile(const std::string& fileName);

  TFileCommandsHost& host_;
  TRunResults& results_;
  // A project read only in part is saved under a name the user confirms.
  bool saveNeedsName_ = false;
  TRecentFiles recentFiles_;
};

}  // namespace app
