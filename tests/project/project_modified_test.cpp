/*
 * Checks that the project counts as modified when its main flag or a table's changed flag is set,
 * with a subtable's flag reaching it through its parent. It also checks that clearing the project
 * flag clears those table flags as well.
 */
#include "project/project_modified.h"

#include <gtest/gtest.h>

#include "gridtable/grid_table.h"
#include "project/program_data.h"
#include "project/project_tables.h"

namespace {

class ProjectModifiedTest : public testing::Test {
 protected:
  void SetUp() override { NewProject(); }
  // Bound when the fixture is built, before SetUp calls NewProject, so the tests rely on the
  // tables object outliving NewProject.
  TProjectTables& tables = ProjectTables();
};

TEST_F(ProjectModifiedTest, AFreshProjectIsNotModified) { EXPECT_FALSE(IsProjectModified()); }

TEST_F(ProjectModifiedTest, TheMainFlagCounts) {
  SetProjectModified(true);
  EXPECT_TRUE(IsProjectModified());
  SetProjectModified(false);
  EXPECT_FALSE(IsProjectModified());
}

// A template and a table no command opens count like any other.
TEST_F(ProjectModifiedTest, EveryTablesChangedFlagCounts) {
  for (auto* table : {&tables.PileSect, &tables.TblRock2, &tables.LongSoilOld}) {
    table->SetChanged(true);
    EXPECT_TRUE(IsProjectModified()) << table->Caption();
    SetProjectModified(false);
    EXPECT_FALSE(table->GetChanged());
    EXPECT_FALSE(IsProjectModified());
  }
}

TEST_F(ProjectModifiedTest, AnEditInASubTableCountsThroughItsParent) {
  TGridTable* soil = tables.NewSoil.Cells(2, 0).AsTable();
  ASSERT_NE(soil, nullptr);
  soil->SetChanged(true);
  // Marking the subtable marks the table whose row holds it.
  EXPECT_TRUE(tables.NewSoil.GetChanged());
  EXPECT_TRUE(IsProjectModified());

  SetProjectModified(false);
  EXPECT_FALSE(soil->GetChanged());
  EXPECT_FALSE(IsProjectModified());
}

}  // namespace
