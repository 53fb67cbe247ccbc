// The spring and concentrated-load windows and the tables they lead to.

#include "app/dialogs/widgets/option_table_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <functional>

#include "app/dialogs/widgets/input_dialogs.h"
#include "dialog_fixture.h"
#include "gridtable/grid_table.h"
#include "project/project_tables.h"

using OptionTableDialogsTest = DialogTest;

// Loading ticks the box without marking the project. A user click marks it at once, disables the
// button and ends the table's editing. The option itself is stored only when the dialog is
// deactivated.
TEST_F(OptionTableDialogsTest, TheBoxFollowsTheOptionAndClearingItClosesTheTable) {
  TGridTable& springs = ProjectTables().SoilStrength;
  ProgramData->ApplyLateralSprings = true;
  app::TDlgSpring* dialog = app::ShowSpringDialog();
  EXPECT_EQ(Frame(dialog)->windowTitle(), "Lateral & Rotational Springs");
  EXPECT_TRUE(dialog->Check->isChecked());
  EXPECT_TRUE(dialog->Button->isEnabled());
  EXPECT_FALSE(IsProjectModified()) << "loading ticks the box, the user did not";

  dialog->Button->click();
  EXPECT_TRUE(springs.IsEditing());
  // Brings the dialog back to the front before its box is clicked.
  Activate(dialog);
  dialog->Check->click();
  EXPECT_FALSE(springs.IsEditing());
  EXPECT_FALSE(dialog->Button->isEnabled());
  EXPECT_TRUE(IsProjectModified());
  EXPECT_TRUE(ProgramData->ApplyLateralSprings) << "until the dialog is left";
  // Ticking again re-enables the button but does not reopen the table.
  dialog->Check->click();
  EXPECT_TRUE(dialog->Button->isEnabled());
  EXPECT_FALSE(springs.IsEditing());
  // Cleared once more, so that leaving the dialog commits false.
  dialog->Check->click();
  form->DeactivateActiveChild();
  EXPECT_FALSE(ProgramData->ApplyLateralSprings);
}

// Rows of a cleared option survive until a save. The two clicks leave the option on, so the first
// save keeps all three rows; once false is committed on close, the next save empties the table.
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

// The Options menu switches the option while its dialog is the active child:
// the dialog shows the new state at once, and leaving it keeps that state.
TEST_F(OptionTableDialogsTest, AnOptionSwitchedInTheMenuIsWhatItsActiveDialogShowsAndKeeps) {
  struct Case {
    const char* name;
    app::TCommand command;
    // A pointer to the option's member lets one loop drive both dialogs.
    bool TProgramData::*flag;
    std::function<app::TOptionTableDialog*()> show;
  };
  const Case cases[] = {
      {"springs", app::TCommand::OptionsLateralSpring, &TProgramData::ApplyLateralSprings,
       [] { return app::ShowSpringDialog(); }},
      {"loads", app::TCommand::OptionsConcentrate, &TProgramData::ApplyConcentratedLoads,
       [] { return app::ShowConcentratedLoadsDialog(); }},
  };
  for (const Case& c : cases)
    for (const bool before : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (before ? " switched off" : " switched on"));
      (*ProgramData).*c.flag = before;
      app::TOptionTableDialog* dialog = c.show();
      ASSERT_EQ(Active(), dialog);

      // The menu command flips the option, and the active dialog shows the flip at once. Its
      // deactivation then commits the flipped value rather than the state it loaded.
      form->Action(c.command)->trigger();
      EXPECT_EQ(dialog->Check->isChecked(), !before);
      EXPECT_EQ(dialog->Button->isEnabled(), !before) << "no table to fill while the option is off";
      form->DeactivateActiveChild();  // as the next menu drops down
      EXPECT_EQ((*ProgramData).*c.flag, !before);

      // Switched by the program, unseen by the dialog: left alone too.
      (*ProgramData).*c.flag = before;
      // Close must not write the dialog's shown value back over the one the program set.
      EXPECT_TRUE(Close(dialog));
      EXPECT_EQ((*ProgramData).*c.flag, before);
    }
}
