// The analysis-type window, which no menu opens.

#include "app/dialogs/widgets/analysis_dialog.h"

#include <QRadioButton>

#include "app/dialogs/widgets/input_dialogs.h"
#include "dialog_fixture.h"

using AnalysisDialogTest = DialogTest;

// Type 3 with subtype 4 matches no item, so nothing is selected; closing without a choice must
// keep both values and leave the project unmodified.
TEST_F(AnalysisDialogTest, ASubtypeOfTheOptionMenusSelectsNoItemAndClosingKeepsIt) {
  ProgramData->AnalysisType = 3;
  ProgramData->AnalysisSubtype = 4;
  app::TRadioAnalysis* dialog = app::ShowAnalysisTypeDialog();
  EXPECT_EQ(dialog->ItemIndex(), -1);
  EXPECT_TRUE(Close(dialog));
  EXPECT_EQ(ProgramData->AnalysisType, 3);
  EXPECT_EQ(ProgramData->AnalysisSubtype, 4);
  EXPECT_FALSE(IsProjectModified());

  dialog = app::ShowAnalysisTypeDialog();
  dialog->Items[2]->click();
  EXPECT_EQ(ProgramData->AnalysisType, 3);
  EXPECT_EQ(ProgramData->AnalysisSubtype, 1) << "set at once, before the dialog is left";
  ProgramData->AnalysisSubtype = 4;  // as a save sets it, unseen by the dialog
  // Leaving the dialog by deactivation must not write the clicked item's subtype again over the
  // one set behind its back.
  form->DeactivateActiveChild();
  EXPECT_EQ(ProgramData->AnalysisSubtype, 4) << "leaving writes only what the user changed";
  ProgramData->AnalysisType = 1;
  // A read of the project reloads the selection from it: type 1 selects item 0 whatever the
  // subtype.
  NotifyProjectChange(TProjectChange::Read);
  EXPECT_EQ(dialog->ItemIndex(), 0);
}
