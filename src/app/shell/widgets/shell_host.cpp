#include "app/shell/widgets/shell_host.h"

#include "app/shell/widgets/main_form.h"

namespace app {

TShellHost::TShellHost(TMainForm& form) : form_(form) {
  RegisterMainHost(this);
  RegisterStageHost(this);
}

TShellHost::~TShellHost() {
  if (&MainHost() == this) RegisterMainHost(nullptr);
  if (&StageHost() == this) RegisterStageHost(nullptr);
}

void TShellHost::CloseAllChildren() { form_.CloseAllChildren(); }

bool TShellHost::DeactivateActiveChild() { return form_.DeactivateActiveChild(); }

void TShellHost::SetStatusText(const std::string& text) { form_.SetStatusText(text); }

void TShellHost::SetStageMenuVisible(bool) { form_.RefreshCommandStates(); }

void TShellHost::ShowStageButtons(const TStageButtonState&) { form_.RefreshCommandStates(); }

}  // namespace app
