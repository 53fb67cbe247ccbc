// The surcharge window and the table it leads to.

#include "app/dialogs/widgets/surcharge_dialog.h"

#include <QAction>
#include <QPushButton>

#include "app/dialogs/widgets/input_dialogs.h"
#include "dialog_fixture.h"
#include "gridtable/grid_table.h"
#include "project/project_tables.h"

using SurchargeDialogTest = DialogTest;

// The menu command toggles ApplySurcharge while the dialog is active, and the button follows it.
// Calling the click handler directly while the option is off still does not open the table.
TEST_F(SurchargeDialogTest, TheSurchargeTableCannotBeOpenedWhileTheLoadsAreNotApplied) {
  TGridTable& surcharge = ProjectTables().SurchargeTable;
  ProgramData->ApplySurcharge = true;
  app::TDlgRebar* dialog = app::ShowSurchargeDialog();
  EXPECT_TRUE(dialog->btnSurcharge->isEnabled());

  form->Action(app::TCommand::OptionsSurcharge)->trigger();
  EXPECT_FALSE(dialog->btnSurcharge->isEnabled());
  dialog->btnSurchargeClick();
  EXPECT_FALSE(surcharge.IsEditing());

  form->Action(app::TCommand::OptionsSurcharge)->trigger();
  EXPECT_TRUE(dialog->btnSurcharge->isEnabled());
  dialog->btnSurcharge->click();
  EXPECT_TRUE(surcharge.IsEditing());
}

TEST_F(SurchargeDialogTest, TheSurchargeDialogOpensItsTableAndAlwaysCloses) {
  // With surcharge applied, the button opens the table. Closing is accepted and leaves the project
  // unmodified.
  ProgramData->ApplySurcharge = true;
  app::TDlgRebar* dialog = app::ShowSurchargeDialog();
  EXPECT_EQ(Frame(dialog)->windowTitle(), "Additional Surcharge");
  dialog->btnSurcharge->click();
  EXPECT_TRUE(ProjectTables().SurchargeTable.IsEditing());
  EXPECT_TRUE(Close(dialog));
  EXPECT_FALSE(IsProjectModified());
}
