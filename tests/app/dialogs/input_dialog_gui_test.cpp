// The life cycle every input dialog shares: one instance, loading on
// activation, committing on deactivation, before commands and on close,
// refusing (with nothing committed) while an entry cannot be accepted, and
// loading again whenever the project changes under it.

#include <QLabel>
#include <QPlainTextEdit>

#include "app/dialogs/widgets/input_dialogs.h"
#include "app/dialogs/widgets/title_dialog.h"
#include "app/dialogs/widgets/wall_configuration_dialog.h"
#include "app/dialogs/widgets/wall_properties_dialog.h"
#include "dialog_fixture.h"
#include "gridtable/grid_table.h"
#include "gridtable/widgets/table_form.h"
#include "gridtable/widgets/table_grid.h"
#include "project/project_tables.h"
#include "project/stage_count.h"
#include "project/stage_switching.h"
#include "support/gui_steps.h"

namespace {

// Compared whole with the prompt's text, including the \r between its two parts.
const char* kNotANumber = "Entry could not be evaluated:\rinvalid character(s) in expression";

}  // namespace

using InputDialogTest = DialogTest;

// A second Show call while the window is open returns the same dialog and adds no subwindow. Once
// it is closed, the next call builds a new one, which loads the title as it stands then.
TEST_F(InputDialogTest, AMenuCommandShowsTheOneWindowAndAClosedOneComesBackAnew) {
  ProgramData->Title = "Pit wall";
  app::TdlgTitle* first = app::ShowTitleDialog();
  EXPECT_EQ(app::ShowTitleDialog(), first);
  EXPECT_EQ(form->MdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(Active(), first);
  EXPECT_EQ(Frame(first)->windowTitle(), "Project Title");
  EXPECT_EQ(platform::ToAnsi(first->TitleMemo->toPlainText()), "Pit wall");

  ASSERT_TRUE(Close(first));
  ProgramData->Title = "Quay wall";
  app::TdlgTitle* second = app::ShowTitleDialog();
  EXPECT_EQ(platform::ToAnsi(second->TitleMemo->toPlainText()), "Quay wall");
}

// Activating the other dialog commits this one. In the default units the stored height is twelve
// times the shown one: 25 typed commits as 300, and 30 as 360.
TEST_F(InputDialogTest, AnotherChildTakingOverCommitsAndTheDialogLoadsWhenActivatedAgain) {
  app::TDlgProp* prop = app::ShowWallPropertiesDialog();
  app::TdlgCSD* csd = app::ShowWallConfigurationDialog();
  Activate(prop);
  Type(prop->DeFH, "25");
  // csd loads on activation, so it shows the 25 that prop just committed.
  Activate(csd);
  EXPECT_EQ(ProgramData->FreeHeight, 300.0L);
  EXPECT_EQ(Text(csd->deHL), "25");

  Type(csd->deHL, "30");
  form->DeactivateActiveChild();  // a menu drops down
  EXPECT_EQ(ProgramData->FreeHeight, 360.0L);
  EXPECT_EQ(Text(prop->DeFH), "25");  // until it is activated again
  // Only activation reloads, so prop now picks up the 30 that csd committed.
  Activate(prop);
  EXPECT_EQ(Text(prop->DeFH), "30");
  // Every entry was accepted, so no prompt was raised.
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(InputDialogTest, AnEntryThatCannotBeAcceptedKeepsTheDialogOpenAndCommitsNothing) {
  struct Case {
    const char* typed;
    std::string message;
    const char* shownAfter;
  };
  // Each case gives the typed text, the one prompt it raises and what the field shows afterwards.
  // Text that does not evaluate stays as typed, while an out-of-range 50 is replaced by the bound
  // 45.
  const Case cases[] = {
      {"abc", kNotANumber, "abc"},
      {"1/0", "Floating point division by zero", "1/0"},
      {"50", "Entry must be less than or equal to 45", "45"},
  };
  for (const Case& c : cases) {
    // A fresh project for each case, so that width and slope start from 0.
    NewProject();
    prompt.shown.clear();
    app::TdlgCSD* csd = app::ShowWallConfigurationDialog();
    Type(csd->deWidth, "36");
    Type(csd->beta, c.typed);
    // The commit is all or nothing: the valid width of 36 is kept in its field but not stored.
    EXPECT_FALSE(Close(csd)) << c.typed;
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{c.message}) << c.typed;
    EXPECT_EQ(Text(csd->beta), c.shownAfter);
    EXPECT_EQ(Text(csd->deWidth), "36") << "what the user typed stays";
    EXPECT_EQ(ProgramData->ActiveWidth, 0.0L) << c.typed;
    EXPECT_EQ(ProgramData->BackfillSlope, 0.0L) << c.typed;
    EXPECT_EQ(Active(), csd);

    // A clamped field already holds the accepted 45; otherwise a valid 12 replaces the bad text
    // before the second close.
    if (Text(csd->beta) != "45") Type(csd->beta, "12");
    EXPECT_TRUE(Close(csd)) << c.typed;
    EXPECT_EQ(ProgramData->ActiveWidth, 36.0L) << c.typed;
    // The slope is checked only for being nonzero, since the case may commit either 12 or 45.
    EXPECT_NE(ProgramData->BackfillSlope, 0.0L) << c.typed;
  }
}

// Every field is validated, not only the focused one. deXGS, set without focus, still blocks the
// commit, so the typed 7 never reaches MaxDeflection, which keeps its 100. Focus moves to the
// field that was refused.
TEST_F(InputDialogTest, AnyFieldThatCannotBeAcceptedStopsTheCommitNotOnlyTheActiveOne) {
  app::TDlgProp* prop = app::ShowWallPropertiesDialog();
  Type(prop->deXLN, "7");
  prop->deXGS->setText("2+");  // not the active field
  form->DeactivateActiveChild();
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(ProgramData->MaxDeflection, 100.0L);
  EXPECT_EQ(prop->focusWidget(), prop->deXGS);
  EXPECT_FALSE(Close(prop));
}

// The click into csd asks prop to be left. 301 exceeds the bound of 300, so the field is clamped,
// focus goes back to deNI and the 7 typed into deXLN stays uncommitted.
TEST_F(InputDialogTest, ARefusedDeactivationBringsTheDialogBackWithWhatWasTyped) {
  app::TDlgProp* prop = app::ShowWallPropertiesDialog();
  app::TdlgCSD* csd = app::ShowWallConfigurationDialog();
  Activate(prop);
  Type(prop->deXLN, "7");
  Type(prop->deNI, "301");
  csd->deHL->setFocus(Qt::MouseFocusReason);  // a click into the other dialog
  testsupport::Settle();
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Entry must be less than or equal to 300"});
  EXPECT_EQ(Active(), prop);
  EXPECT_EQ(QApplication::focusWidget(), prop->deNI);
  EXPECT_EQ(Text(prop->deNI), "300");
  EXPECT_EQ(Text(prop->deXLN), "7");
  EXPECT_EQ(ProgramData->Increments, 1);  // the bound a new project's 0 showed as, committed when csd opened
  EXPECT_EQ(ProgramData->MaxDeflection, 100.0L);

  Activate(csd);  // the bound is now accepted
  EXPECT_EQ(Active(), csd);
  // Once every field holds an accepted value, both values commit together and no second prompt is
  // raised.
  EXPECT_EQ(ProgramData->Increments, 300);
  EXPECT_EQ(ProgramData->MaxDeflection, 7.0L);
  EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST_F(InputDialogTest, TwoWindowsHoldingRefusedEntriesNeverHandTheFrontToEachOther) {
  TGridTable& sections = ProjectTables().PileSect;
  sections.Show();
  auto* table = dynamic_cast<TTableForm*>(sections.TableForm());
  ASSERT_NE(table, nullptr);
  app::TDlgProp* prop = app::ShowWallPropertiesDialog();
  Activate(table);
  TTableGrid* grid = table->Grid();
  // Opening a cell editor gives the table window an uncommitted entry of its own.
  grid->setCurrentCell(0, 0);
  grid->edit(grid->currentIndex());
  ASSERT_NE(grid->Editor(), nullptr);
  grid->Editor()->setText("x");
  prop->deXGS->setText("abc");  // the dialog would refuse to be left as well

  // A click into the dialog: the table window refuses, and the dialog,
  // passed over on the way back, neither refuses nor loads.
  prompt.shown.clear();
  Activate(prop);
  testsupport::Settle();
  // The one prompt comes from the table. A second one would mean that the dialog was asked to
  // deactivate as the focus went back.
  EXPECT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(Active(), table);
  EXPECT_EQ(Text(prop->deXGS), "abc");
  // deXGS still holds the text it was given; it was neither committed nor overwritten by a load.
  EXPECT_EQ(ProgramData->IncrementLength, 0.0L);
}

// In the default units, a stored height of 240 shows as 20 and a surcharge of 1 as 144. After
// SetUnits(2) the same stored height shows as 6.096, which is 20 times 0.3048, and the labels
// change their unit names.
TEST_F(InputDialogTest, AUnitSwitchReloadsTheOpenDialogsWithTheirNewUnitNames) {
  ProgramData->FreeHeight = 240.0L;
  ProgramData->BackfillSurcharge = 1.0L;
  app::TdlgCSD* csd = app::ShowWallConfigurationDialog();
  app::TDlgProp* prop = app::ShowWallPropertiesDialog();
  EXPECT_EQ(Text(csd->deHL), "20");
  EXPECT_EQ(Text(csd->deSP), "144");
  ProgramData->SetUnits(2);
  for (TDataEdit* height : {csd->deHL, prop->DeFH}) EXPECT_EQ(Text(height), "6.096");
  EXPECT_EQ(platform::ToAnsi(csd->deHL->EditLabel()->text()), "&Free Height of Wall, H (m)");
  EXPECT_EQ(platform::ToAnsi(csd->deSP->EditLabel()->text()),
            "Uniform Distributed Load at the top of backfill side  (kN/m^2)");
  EXPECT_EQ(platform::ToAnsi(prop->deXGS->EditLabel()->text()), "Increment Length (m)");
  EXPECT_EQ(platform::ToAnsi(prop->deNI->EditLabel()->text()), "&Increments (nodes)");
  // Reloading the dialogs after the switch does not mark the project.
  EXPECT_FALSE(IsProjectModified());
}

TEST_F(InputDialogTest, AfterAStageSwitchTheOpenDialogsShowThatStageAndCommitNothingOld) {
  ProgramData->FileName = dir.File("wall.kv4d");
  app::TdlgTitle* title = app::ShowTitleDialog();
  app::TdlgCSD* csd = app::ShowWallConfigurationDialog();
  ApplyStageCount(2);
  Type(csd->deHL, "5");
  // The switch first commits the typed 5 into stage 1 and then loads stage 2, whose height is 0.
  SwitchStage(2);
  EXPECT_EQ(Text(csd->deHL), "0");
  EXPECT_EQ(platform::ToAnsi(title->TitleMemo->toPlainText()), ProgramData->Title);
  Type(csd->deHL, "9");
  // The switch commits 9 into stage 2, then loads stage 1's 5 back into the field.
  SwitchStage(1);
  EXPECT_EQ(Text(csd->deHL), "5");
  EXPECT_EQ(platform::ToAnsi(title->TitleMemo->toPlainText()), "New Wall");
  Activate(title);
  // 5 times twelve: deactivating csd stored into stage 1, the stage now shown.
  EXPECT_EQ(ProgramData->FreeHeight, 60.0L);
  SwitchStage(2);
  EXPECT_EQ(Text(csd->deHL), "9");
  // 9 times twelve, stored into stage 2 by the earlier switch back to stage 1.
  EXPECT_EQ(ProgramData->FreeHeight, 108.0L);
}

// The open dialog commits its typed title into the old project, and then the new project closes
// it. The queued No answers the save question, so the new project keeps its default title.
TEST_F(InputDialogTest, ANewProjectClosesTheDialogsAfterTheyCommitIntoTheOldOne) {
  app::TdlgTitle* title = app::ShowTitleDialog();
  title->TitleMemo->setPlainText("Old wall");
  QPointer<app::TdlgTitle> alive(title);
  prompt.answers.push_back(platform::Answer::No);  // do not save
  form->Files().New();
  testsupport::Settle();
  EXPECT_TRUE(alive.isNull());
  EXPECT_EQ(ProgramData->Title, "New Wall");
}

// A new project does not close a dialog that holds an entry it cannot accept. The dialog stays as
// the one subwindow and reloads, so the bad slope text and the set deflection of 3 give way to
// 1E-5 and 100. After that, closing is accepted.
TEST_F(InputDialogTest, ADialogThatRefusesToCloseShowsTheNewProject) {
  app::TDlgProp* prop = app::ShowWallPropertiesDialog();
  ProgramData->MaxDeflection = 3.0L;
  Type(prop->deSlope, "abc");
  NewProject();
  testsupport::Settle();
  ASSERT_EQ(form->MdiArea()->subWindowList().size(), 1);
  EXPECT_EQ(Text(prop->deSlope), "1E-5");
  EXPECT_EQ(Text(prop->deXLN), "100");
  EXPECT_TRUE(Close(prop));
}
