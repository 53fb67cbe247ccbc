#include "project/soil_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gridtable/grid_table.h"
#include "platform/errors.h"
#include "project/program_data.h"
#include "project/project_tables.h"

namespace {

// Each type's file layout against the parameter table a layer of it gets:
// every column stands in the file exactly once, the unit weight first, and
// the value converted as a cohesive strength is the cohesion column.
TEST(SoilTypes, FileLayoutsCoverEachParameterTable) {
  NewProject();
  TGridTable& soil = ProjectTables().NewSoil;
  for (int type = 1; type <= kSoilTypeCount; ++type) {
    SCOPED_TRACE(type);
    const TSoilType& layout = SoilType(type);
    soil.Cells(0, 0).SetInteger(type);
    const TGridTable& parameters = *soil.Cells(2, 0).AsTable();

    std::vector<int> columns;
    for (int col : layout.FileColumns)
      if (col != kNoSoilColumn) columns.push_back(col);
    std::sort(columns.begin(), columns.end());
    std::vector<int> expected(static_cast<std::size_t>(parameters.ColumnCount()));
    for (int c = 0; c < parameters.ColumnCount(); ++c) expected[static_cast<std::size_t>(c)] = c;
    EXPECT_EQ(columns, expected);
    EXPECT_EQ(layout.FileColumns[0], 0);
    EXPECT_EQ(parameters.Columns(0).Captions().front().rfind("Total Unit", 0), 0u);
    if (layout.CohesionValue != kNoSoilColumn) {
      const int cohesion = layout.FileColumns[static_cast<std::size_t>(layout.CohesionValue)];
      EXPECT_EQ(parameters.Columns(cohesion).Captions().front(), "Cohesive");
    }
    // The version 2.0 layout holds the first five values of the same row.
    if (layout.InOldestLayout) {
      for (int v = kOldestSoilFileValues; v < kSoilFileValues; ++v)
        EXPECT_EQ(layout.FileColumns[static_cast<std::size_t>(v)], kNoSoilColumn);
    }
  }
}

TEST(SoilTypes, OnlyOneToSevenAreTypes) {
  for (int type : {0, -1, 8}) {
    EXPECT_FALSE(IsSoilType(type));
    EXPECT_THROW(SoilType(type), EAssertionFailed);
  }
  EXPECT_TRUE(IsSoilType(1));
  EXPECT_TRUE(IsSoilType(7));
}

TEST(SoilTypes, EnglishFilesHoldWeightAndCohesionPerInch) {
  const TSoilType& silt = SoilType(5);
  struct Case {
    int value;
    bool english;
    long double factor;
  };
  const Case cases[] = {{0, true, 1728.0L}, {1, true, 144.0L}, {2, true, 1.0L}, {0, false, 1.0L}, {1, false, 1.0L}};
  for (const Case& c : cases) EXPECT_EQ(SoilFileFactor(silt, c.value, c.english), c.factor) << c.value;
  EXPECT_EQ(SoilFileFactor(SoilType(4), 1, true), 1.0L) << "sand has no cohesion";
}

}  // namespace
