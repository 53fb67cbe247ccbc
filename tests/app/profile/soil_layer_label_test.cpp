// The soil layer labels of the profile: names and values by soil type.

#include "app/profile/soil_layer_label.h"

#include <gtest/gtest.h>

#include "gridtable/grid_table.h"
#include "project/program_data.h"
#include "project/project_tables.h"

using app::SoilLayerLabel;

namespace {

// Every test calls NewProject first, so Parameters always writes into the NewSoil table of a
// freshly started project rather than one a previous test changed.
class SoilLayerLabelTest : public ::testing::Test {
 protected:
  SoilLayerLabelTest() { NewProject(); }

  // The parameter table of a layer of soilType; row 0 holds values the label
  // must not show, row 1 unit weight 120, then 30.5 and 5.
  static TGridTable* Parameters(int soilType) {
    // The type goes into column 0 of row 0, and the layer's parameters are the table nested in
    // column 2 of that row. The col < 3 bound keeps values[] in range if the nested table has more
    // columns.
    TGridTable& soil = ProjectTables().NewSoil;
    soil.Cells(0, 0).SetInteger(soilType);
    TGridTable* parameters = soil.Cells(2, 0).AsTable();
    const long double values[] = {120.0L, 30.5L, 5.0L};
    for (int col = 0; col < parameters->ColumnCount() && col < 3; ++col) {
      // Row 0 gets 999 in each column, so a label read from row 0 instead of row 1 would show 999
      // and fail every expectation.
      parameters->Cells(col, 0).SetFloat(999.0L);
      parameters->Cells(col, 1).SetFloat(values[col]);
    }
    return parameters;
  }
};

TEST_F(SoilLayerLabelTest, EachSoilTypeShowsItsNameAndStrengths) {
  struct Case {
    int type;
    const char* name;
    const char* values;
  };
  // The clay types list only c, sand lists one value, silt lists three, and both rock types list
  // compressive strength. Every label ends with gamma, which is read from column 0.
  const Case cases[] = {
      {1, "Soft clay", "c= 30.5; gamma= 120"},
      {2, "Stiff clay w/free water", "c= 30.5; gamma= 120"},
      {3, "Stiff clay w/o free water", "c= 30.5; gamma= 120"},
      {4, "Sand", "\xF8= 30.5; gamma= 120"},
      {5, "Silt", "\xF8= 30.5; c= 5; gamma= 120"},
      {6, "Rock", "compressive strength= 30.5; gamma= 120"},
      {7, "Weak Rock", "compressive strength= 30.5; gamma= 120"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const auto label = SoilLayerLabel(c.type, Parameters(c.type));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Name, c.name);
    EXPECT_EQ(label->Values, c.values);
  }
}

TEST_F(SoilLayerLabelTest, ValuesTakeFifteenDigits) {
  TGridTable* parameters = Parameters(1);
  parameters->Cells(1, 1).SetFloat(1.0L / 3.0L);
  // One third comes out with fifteen significant digits, while 120 comes out with no decimal point
  // or trailing zeros.
  EXPECT_EQ(SoilLayerLabel(1, parameters)->Values, "c= 0.333333333333333; gamma= 120");
}

TEST_F(SoilLayerLabelTest, AnUnknownTypeHasNoLabelAndMissingValuesOnlyAName) {
  // Types 0, 8 and -1 fall outside the seven names above, and each of them yields an empty result.
  for (int type : {0, 8, -1}) EXPECT_FALSE(SoilLayerLabel(type, Parameters(1))) << type;

  const auto withoutTable = SoilLayerLabel(4, nullptr);
  ASSERT_TRUE(withoutTable);
  EXPECT_EQ(withoutTable->Name, "Sand");
  EXPECT_FALSE(withoutTable->Values);

  TGridTable* oneRow = Parameters(5);
  // With one row, only the 999 row is left and no values row remains. The label keeps its name but
  // has no Values.
  oneRow->SetRowCount(1);
  const auto oneRowLabel = SoilLayerLabel(5, oneRow);
  ASSERT_TRUE(oneRowLabel);
  EXPECT_EQ(oneRowLabel->Name, "Silt");
  EXPECT_FALSE(oneRowLabel->Values);
}

}  // namespace
