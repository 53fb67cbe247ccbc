// The material window, which no menu opens.

#include "app/dialogs/widgets/material_dialog.h"

#include "app/dialogs/widgets/input_dialogs.h"
#include "dialog_fixture.h"

using MaterialDialogTest = DialogTest;

// In a new project all four fields show 0 and are disabled, and they are all enabled once the
// analysis type is 2 and the section type is 3.
TEST_F(MaterialDialogTest, MaterialFieldsFollowTheAnalysisAndKeepTheirValuesUnconverted) {
  app::TDlgMat* dialog = app::ShowMaterialDialog();
  for (TDataEdit* field : {dialog->deFC1, dialog->deBARFY1, dialog->deTUBEFY1, dialog->deEI1}) {
    EXPECT_EQ(Text(field), "0");
    EXPECT_FALSE(field->isEnabled());
  }
  // The labels carry the current unit name: lbs/in^2 before the switch and kN/m^2 after
  // SetUnits(2).
  EXPECT_EQ(platform::ToAnsi(dialog->deFC1->EditLabel()->text()), "Concrete Cylinder &Strength (lbs/in^2)");
  ASSERT_TRUE(Close(dialog));

  ProgramData->AnalysisType = 2;
  ProgramData->SectionType = 3;
  ProgramData->SetUnits(2);
  dialog = app::ShowMaterialDialog();
  for (TDataEdit* field : {dialog->deFC1, dialog->deBARFY1, dialog->deTUBEFY1, dialog->deEI1})
    EXPECT_TRUE(field->isEnabled());
  EXPECT_EQ(platform::ToAnsi(dialog->deEI1->EditLabel()->text()), "Modulus of &Elasticity of Steel (kN/m^2)");
  // The value typed in kN/m^2 is stored as typed at index 3, with no conversion.
  Type(dialog->deEI1, "200000000");
  EXPECT_TRUE(Close(dialog));
  EXPECT_EQ(ProgramData->MaterialProperties[3], 200000000.0L);
}
