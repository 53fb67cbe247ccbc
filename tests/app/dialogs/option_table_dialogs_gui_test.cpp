// The spring, concentrated-load and surcharge windows and the tables they
// lead to.

#include <QCheckBox>
#include <QPushButton>

#include "app/dialogs/widgets/input_dialogs.h"
#include "app/dialogs/widgets/option_table_dialog.h"
#include "app/dialogs/widgets/surcharge_dialog.h"
#include "dialog_fixture.h"
#include "gridtable/grid_table.h"
#include "project/project_tables.h"

using OptionTableDialogsTest = DialogTest;

// The same sequence as the springs test elsewhere, read through MainForm::IsModified. A user click
// marks the project at once, but the option changes only when the dialog is left.
TEST_F(OptionTableDialogsTest, TheBoxFollowsTheOptionAndClearingItClosesTheTable) {
  TGridTable& springs = ProjectTables().SoilStrength;
  ProgramData->ApplyLateralSprings = true;
  app::TDlgSpring* dialog = app::ShowSpringDialog();
  EXPECT_EQ(Frame(dialog)->windowTitle(), "Lateral & Rotational Springs");
  EXPECT_TRUE(dialog->Check->isChecked());
  EXPECT_TRUE(dialog->Button->isEnabled());
  EXPECT_FALSE(MainForm::IsModified()) << "loading ticks the box, the user did not";

  dialog->Button->click();
  EXPECT_TRUE(springs.IsEditing());
  Activate(dialog);
  dialog->Check->click();
  EXPECT_FALSE(springs.IsEditing());
  EXPECT_FALSE(dialog->Button->isEnabled());
  EXPECT_TRUE(MainForm::IsModified());
  EXPECT_TRUE(ProgramData->ApplyLateralSprings) << "until the dialog is left";
  dialog->Check->click();
  EXPECT_TRUE(dialog->Button->isEnabled());
  EXPECT_FALSE(springs.IsEditing());
  dialog->Check->click();
  form->DeactivateActiveChild();
  EXPECT_FALSE(ProgramData->ApplyLateralSprings);
}

// Ticking and clearing leave the option on, so the save keeps three rows. After clearing and
// closing, the option is false and the next save removes all rows.
TEST_F(OptionTableDialogsTest, ConcentratedLoadsClearedAreDroppedOnlyWhenSaved) {
  TGridTable& loads = ProjectTables().BoundCond;
  ProgramData->FileName = dir.File("wall.kv4d");
  ProgramData->ApplyConcentratedLoads = true;
  loads.SetRowCount(3);
  app::TDlgConLoads* dialog = app::ShowConcentratedLoadsDialog();
  EXPECT_FALSE(dialog->windowIcon().isNull());
  dialog->Check->click();
  dialog->Check->click();
  form->DeactivateActiveChild();
  ProgramData->SaveToFile();
  EXPECT_EQ(loads.RowCount(), 3);

  dialog->Check->click();
  EXPECT_TRUE(Close(dialog));
  EXPECT_FALSE(ProgramData->ApplyConcentratedLoads);
  ProgramData->SaveToFile();
  EXPECT_EQ(loads.RowCount(), 0);
}

// The button puts the surcharge table into editing. Closing is still accepted and marks nothing,
// so the open table does not hold the dialog back.
TEST_F(OptionTableDialogsTest, TheSurchargeDialogOpensItsTableAndAlwaysCloses) {
  app::TDlgRebar* dialog = app::ShowSurchargeDialog();
  EXPECT_EQ(Frame(dialog)->windowTitle(), "Additional Surcharge");
  dialog->btnSurcharge->click();
  EXPECT_TRUE(ProjectTables().SurchargeTable.IsEditing());
  EXPECT_TRUE(Close(dialog));
  EXPECT_FALSE(MainForm::IsModified());
}
