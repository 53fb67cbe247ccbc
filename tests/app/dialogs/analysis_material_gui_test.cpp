// The analysis-type and material windows, which no menu opens.

#include <QRadioButton>

#include "app/dialogs/widgets/analysis_dialog.h"
#include "app/dialogs/widgets/input_dialogs.h"
#include "app/dialogs/widgets/material_dialog.h"
#include "dialog_fixture.h"

using AnalysisMaterialTest = DialogTest;

// Type 3 with subtype 4 corresponds to no item, so the list starts with none selected, and closing
// it untouched changes neither value nor the modified flag.
TEST_F(AnalysisMaterialTest, ASubtypeOfTheOptionMenusSelectsNoItemAndClosingKeepsIt) {
  ProgramData->AnalysisType = 3;
  ProgramData->AnalysisSubtype = 4;
  app::TRadioAnalysis* dialog = app::ShowAnalysisTypeDialog();
  EXPECT_EQ(dialog->ItemIndex(), -1);
  EXPECT_TRUE(Close(dialog));
  EXPECT_EQ(ProgramData->AnalysisType, 3);
  EXPECT_EQ(ProgramData->AnalysisSubtype, 4);
  EXPECT_FALSE(IsProjectModified());

  dialog = app::ShowAnalysisTypeDialog();
  // Item 2 stands for type 3 with subtype 1.
  dialog->Items[2]->click();
  EXPECT_EQ(ProgramData->AnalysisType, 3);
  EXPECT_EQ(ProgramData->AnalysisSubtype, 1) << "set at once, before the dialog is left";
  ProgramData->AnalysisSubtype = 4;  // as a save sets it, unseen by the dialog
  form->DeactivateActiveChild();
  EXPECT_EQ(ProgramData->AnalysisSubtype, 4) << "leaving writes only what the user changed";
  ProgramData->AnalysisType = 1;
  NotifyProjectChange(TProjectChange::Read);
  EXPECT_EQ(dialog->ItemIndex(), 0);
}

// On a new project every material field shows 0, is disabled and is labelled in English units;
// after switching to type 2, section type 3 and units 2, the fields are enabled with SI labels and
// a typed value is stored as typed, with no conversion.
TEST_F(AnalysisMaterialTest, MaterialFieldsFollowTheAnalysisAndKeepTheirValuesUnconverted) {
  app::TDlgMat* dialog = app::ShowMaterialDialog();
  for (TDataEdit* field : {dialog->deFC1, dialog->deBARFY1, dialog->deTUBEFY1, dialog->deEI1}) {
    EXPECT_EQ(Text(field), "0");
    EXPECT_FALSE(field->isEnabled());
  }
  EXPECT_EQ(platform::ToAnsi(dialog->deFC1->EditLabel()->text()), "Concrete Cylinder &Strength (lbs/in^2)");
  ASSERT_TRUE(Close(dialog));

  ProgramData->AnalysisType = 2;
  ProgramData->SectionType = 3;
  ProgramData->SetUnits(2);
  dialog = app::ShowMaterialDialog();
  for (TDataEdit* field : {dialog->deFC1, dialog->deBARFY1, dialog->deTUBEFY1, dialog->deEI1})
    EXPECT_TRUE(field->isEnabled());
  EXPECT_EQ(platform::ToAnsi(dialog->deEI1->EditLabel()->text()), "Modulus of &Elasticity of Steel (kN/m^2)");
  // Closing commits the typed text; under units 2 it reaches MaterialProperties[3] unchanged.
  Type(dialog->deEI1, "200000000");
  EXPECT_TRUE(Close(dialog));
  EXPECT_EQ(ProgramData->MaterialProperties[3], 200000000.0L);
}
