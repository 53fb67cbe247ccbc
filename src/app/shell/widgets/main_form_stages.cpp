// The stage machinery as the main window shows it.

#include <QLabel>

#include "app/shell/widgets/main_form.h"
#include "platform/widgets/ansi.h"
#include "project/stage_switching.h"
#include "project/widgets/stage_dialog.h"

namespace app {

// Text passes through the ANSI conversion both ways, so StatusText returns text in the encoding
// SetStatusText took.
void TMainForm::SetStatusText(const std::string& text) { statusText_->setText(platform::FromAnsi(text)); }

std::string TMainForm::StatusText() const { return platform::ToAnsi(statusText_->text()); }

// The command states are refreshed only after the stage display is shown.
void TMainForm::ShowStageControls() {
  Stages::ShowStageDisplay();
  RefreshCommandStates();
}

void TMainForm::ShowStageCountDialog(bool modal) { ShowStagedDialog(StagedDialog, this, modal); }

}  // namespace app
