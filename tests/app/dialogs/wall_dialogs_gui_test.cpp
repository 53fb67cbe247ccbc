// The wall properties and wall configuration windows: the English feet and
// psf shown for stored inches and psi, the field rules, the enabling and the
// way to the wall stiffness table.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/dialogs/widgets/input_dialogs.h"
#include "app/dialogs/widgets/wall_configuration_dialog.h"
#include "app/dialogs/widgets/wall_properties_dialog.h"
#include "dialog_fixture.h"
#include "gridtable/grid_table.h"
#include "project/project_tables.h"

namespace {

// Returns the caption of the label attached to a data field, as narrow text.
std::string LabelOf(const TDataEdit* field) { return platform::ToAnsi(field->EditLabel()->text()); }

}  // namespace

using WallDialogsTest = DialogTest;

// English units show stored inches as feet and psi as psf, for example 240 in as 20 ft, 30 in as
// 2.5 ft and 0.5 psi as 72 psf. The width stays 36 in.
TEST_F(WallDialogsTest, EnglishHeightsAndDepthsShowInFeetAndTheSurchargeInPsf) {
  ProgramData->FreeHeight = 240.0L;
  ProgramData->WaterTableDepths = {120.0L, 30.0L};
  ProgramData->BackfillSurcharge = 0.5L;
  ProgramData->ActiveWidth = 36.0L;
  app::TDlgProp* prop = app::ShowWallPropertiesDialog();
  app::TdlgCSD* csd = app::ShowWallConfigurationDialog();
  EXPECT_EQ(Text(prop->DeFH), "20");
  EXPECT_EQ(Text(csd->deHL), "20");
  EXPECT_EQ(Text(csd->deHW), "10");
  EXPECT_EQ(Text(csd->DeHW2), "2.5");
  EXPECT_EQ(Text(csd->deSP), "72");
  EXPECT_EQ(Text(csd->deWidth), "36");
  EXPECT_EQ(LabelOf(prop->DeFH), "Free Height of Wall (ft)");
  EXPECT_EQ(LabelOf(prop->deXLN), "Maximum Allowable Deflection for computation iteration (in)");
  EXPECT_EQ(LabelOf(csd->deWidth), "&Width for Active Earth Press. Calculation, Wa (in)");
  EXPECT_EQ(LabelOf(csd->deSP), "Uniform Distributed Load at the top of backfill side  (lbs/ft^2)");
  EXPECT_EQ(LabelOf(csd->beta), "Slope of the backfill, Beta (deg.)");
  EXPECT_EQ(LabelOf(csd->deGw), "Modification Factor for Active Earth Pressure");

  // Typing 25 ft stores 300 in, 144 psf stores 1 psi and 3 ft stores 36 in. The untouched first
  // depth keeps 120 in.
  Type(csd->deHL, "25");
  Type(csd->deSP, "144");
  Type(csd->DeHW2, "3");
  Activate(prop);
  EXPECT_EQ(ProgramData->FreeHeight, 300.0L);
  EXPECT_EQ(ProgramData->BackfillSurcharge, 1.0L);
  EXPECT_EQ(ProgramData->WaterTableDepths[1], 36.0L);
  EXPECT_EQ(ProgramData->WaterTableDepths[0], 120.0L);
  EXPECT_EQ(Text(prop->DeFH), "25");
  // The field evaluates "2*10" as 20 ft, which is stored as 240 in once the child is deactivated.
  Type(prop->DeFH, "2*10");
  form->DeactivateActiveChild();
  EXPECT_EQ(ProgramData->FreeHeight, 240.0L);
}

// Unit systems 2 and 3 show and store values without conversion. NewProject resets the project for
// each pass.
TEST_F(WallDialogsTest, OtherSystemsShowAndStoreValuesUnchanged) {
  for (int units : {2, 3}) {
    NewProject();
    ProgramData->SetUnits(units);
    ProgramData->FreeHeight = 6.1L;
    ProgramData->BackfillSurcharge = 12.0L;
    app::TdlgCSD* csd = app::ShowWallConfigurationDialog();
    EXPECT_EQ(Text(csd->deHL), "6.1") << units;
    EXPECT_EQ(Text(csd->deSP), "12") << units;
    Type(csd->deHL, "7.25");
    Type(csd->deSP, "0.5");
    EXPECT_TRUE(Close(csd));
    EXPECT_EQ(ProgramData->FreeHeight, 7.25L) << units;
    EXPECT_EQ(ProgramData->BackfillSurcharge, 0.5L) << units;
  }
}

// A new project's 0 shows as 1, and closing stores 1 without marking the project.
TEST_F(WallDialogsTest, TheIncrementCountTakesWholeNumbersFromOneTo300) {
  app::TDlgProp* prop = app::ShowWallPropertiesDialog();
  EXPECT_EQ(Text(prop->deNI), "1") << "a new project's 0 shows as the least count";
  EXPECT_TRUE(Close(prop));
  EXPECT_EQ(ProgramData->Increments, 1);
  EXPECT_FALSE(IsProjectModified()) << "the user typed nothing";

  prop = app::ShowWallPropertiesDialog();
  Type(prop->deNI, "301");
  // Leaving a field holding 301 shows the limit message and clamps the value to 300.
  QTest::keyClick(prop->deNI, Qt::Key_Tab);  // leaving the field
  EXPECT_EQ(prompt.Last(), "Entry must be less than or equal to 300");
  EXPECT_EQ(Text(prop->deNI), "300");
  Type(prop->deNI, "12.5");
  QTest::keyClick(prop->deNI, Qt::Key_Return);
  EXPECT_EQ(prompt.Last(), "Entry must be an integer.");
  // Close is refused while the field holds a non-integer.
  EXPECT_FALSE(Close(prop));
  Type(prop->deNI, "120");
  EXPECT_TRUE(Close(prop));
  EXPECT_EQ(ProgramData->Increments, 120);
}

// Section type 4 disables four fields along with their labels. After section type 1 is read, the
// whole circular group is disabled, while deWidth stays enabled within the group and is off only
// through it.
TEST_F(WallDialogsTest, TheSectionTypeEnablesTheFieldsAndTheirLabels) {
  ProgramData->SectionType = 4;
  app::TdlgCSD* csd = app::ShowWallConfigurationDialog();
  for (TDataEdit* field : {csd->deWidth, csd->dePYW, csd->deHW, csd->DeHW2}) {
    EXPECT_FALSE(field->isEnabled());
    EXPECT_FALSE(field->EditLabel()->isEnabled());
  }
  EXPECT_TRUE(csd->deHL->isEnabled());
  ProgramData->SectionType = 1;
  NotifyProjectChange(TProjectChange::Read);
  EXPECT_FALSE(csd->grpCirc->isEnabled());
  EXPECT_TRUE(csd->deWidth->isEnabledTo(csd->grpCirc));
  EXPECT_TRUE(csd->deSP->isEnabled());
}

// The section button opens the PileSect table in editing mode as the active window, titled "Wall
// Stiffness".
TEST_F(WallDialogsTest, EnterSectionDataOpensTheWallStiffnessTable) {
  app::TDlgProp* prop = app::ShowWallPropertiesDialog();
  prop->btnSect->click();
  EXPECT_TRUE(ProjectTables().PileSect.IsEditing());
  EXPECT_EQ(Frame(Active())->windowTitle().trimmed(), "Wall Stiffness");
}
