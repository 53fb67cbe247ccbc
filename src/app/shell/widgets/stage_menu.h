#pragma once
// The Stage Construction menu of the main window and the opening of the
// stage-count dialog.

namespace app {

class TMainForm;

// Stage 1 to Stage 5, a separator and Copy Previous Stage under the form's
// StageMenu. Before the menu drops down the active child commits and the
// items follow the stage count and the current stage.
void CreateStageMenuItems(TMainForm& form);

// The one stage-count dialog: modal from the Options menu, an ordinary
// window from the toolbar.
void ShowStageCountDialog(TMainForm& form, bool modal);

}  // namespace app
