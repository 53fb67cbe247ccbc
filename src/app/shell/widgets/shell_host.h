#pragma once
// The main window as the project and stage code reach it: registered while
// the window lives.

#include "project/main_services.h"
#include "project/stage_host.h"

namespace app {

class TMainForm;

class TShellHost final : public TMainHost, public TStageHost {
 public:
  explicit TShellHost(TMainForm& form);
  ~TShellHost() override;
  TShellHost(const TShellHost&) = delete;
  TShellHost& operator=(const TShellHost&) = delete;

  void CloseAllChildren() override;
  bool DeactivateActiveChild() override;
  void SetStatusText(const std::string& text) override;
  // The stage menu and buttons follow the project, whatever the stage code
  // asked for: both come from the same counts.
  void SetStageMenuVisible(bool visible) override;
  void ShowStageButtons(const TStageButtonState& state) override;

 private:
  TMainForm& form_;
};

}  // namespace app
