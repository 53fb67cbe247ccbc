#pragma once
// The main window as the plain code reaches it: the project code, the stage
// machinery and the file commands. The program's services register it while
// the window lives.

#include "app/shell/file_commands.h"
#include "project/stage_host.h"

namespace app {

class TMainForm;

class TShellHost final : public TFileCommandsHost, public TStageHost {
 public:
  explicit TShellHost(TMainForm& form) : form_(form) {}
  TShellHost(const TShellHost&) = delete;
  TShellHost& operator=(const TShellHost&) = delete;

  void CloseAllChildren() override;
  bool DeactivateActiveChild() override;
  void SetStatusText(const std::string& text) override;
  void SetCaption(const std::string& caption) override;
  void RecentFilesChanged() override;

 private:
  TMainForm& form_;
};

}  // namespace app
