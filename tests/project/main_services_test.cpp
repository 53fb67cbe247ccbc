/*
 * Checks MainForm's modified state and its window services. The state reads true when the main
 * flag or a project table's changed flag is set, and clearing it clears those flags, sub-tables
 * included. The window services are forwarded to the registered main host. Each fixture test
 * starts a new project with a fake host registered for the test's lifetime.
 */
#include "project/main_services.h"

#include <gtest/gtest.h>

#include "gridtable/grid_table.h"
#include "project/fake_main_host.h"
#include "project/program_data.h"
#include "project/project_tables.h"

namespace {

class MainServicesTest : public testing::Test {
 protected:
  void SetUp() override { NewProject(); }
  // The fake host registers itself in its constructor, so it is in place before SetUp calls
  // NewProject.
  TFakeMainHost host;
  TProjectTables& tables = ProjectTables();
};

TEST_F(MainServicesTest, AFreshProjectIsNotModified) { EXPECT_FALSE(MainForm::IsModified()); }

TEST_F(MainServicesTest, TheMainFlagCounts) {
  MainForm::SetModified(true);
  EXPECT_TRUE(MainForm::IsModified());
  MainForm::SetModified(false);
  EXPECT_FALSE(MainForm::IsModified());
}

// A template and a table no command opens count like any other.
TEST_F(MainServicesTest, EveryTablesChangedFlagCounts) {
  for (auto* table : {&tables.PileSect, &tables.TblRock2, &tables.LongSoilOld}) {
    table->SetChanged(true);
    EXPECT_TRUE(MainForm::IsModified()) << table->Caption();
    MainForm::SetModified(false);
    EXPECT_FALSE(table->GetChanged());
    EXPECT_FALSE(MainForm::IsModified());
  }
}

TEST_F(MainServicesTest, AnEditInASubTableCountsThroughItsParent) {
  TGridTable* soil = tables.NewSoil.Cells(2, 0).AsTable();
  ASSERT_NE(soil, nullptr);
  soil->SetChanged(true);
  EXPECT_TRUE(tables.NewSoil.GetChanged());
  EXPECT_TRUE(MainForm::IsModified());

  MainForm::SetModified(false);
  EXPECT_FALSE(soil->GetChanged());
  EXPECT_FALSE(MainForm::IsModified());
}

TEST_F(MainServicesTest, WindowServicesGoToTheRegisteredHost) {
  // NewProject in SetUp has already called the host, so the record is emptied first.
  host.calls.clear();
  MainForm::DeactivateActiveChild();
  MainForm::CloseAllChildren();
  ASSERT_EQ(host.calls.size(), 2u);
  EXPECT_EQ(host.calls[0].Name, "DeactivateActiveChild");
  EXPECT_EQ(host.calls[1].Name, "CloseAllChildren");
}

// With no host registered, both services must return without effect; the test passes by not
// crashing.
TEST(MainHostTest, WithoutAHostNothingHappens) {
  RegisterMainHost(nullptr);
  MainForm::CloseAllChildren();
  MainForm::DeactivateActiveChild();
}

}  // namespace
