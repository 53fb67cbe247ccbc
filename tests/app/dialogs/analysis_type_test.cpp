// The analysis-type choices and the project's type and subtype.

#include "app/dialogs/analysis_type.h"

#include <gtest/gtest.h>

#include "project/program_data.h"

namespace {

// One case: a project's type and subtype and the item they select, or none.
struct Selection {
  int type;
  int subtype;
  std::optional<int> item;
};

class AnalysisSelection : public ::testing::TestWithParam<Selection> {};

TEST_P(AnalysisSelection, TheProjectSelectsItsItem) {
  TProgramData project;
  project.AnalysisType = GetParam().type;
  project.AnalysisSubtype = GetParam().subtype;
  EXPECT_EQ(app::AnalysisItem(project), GetParam().item);
}

// Type 3 selects item 2 with subtype 1 and item 3 with subtype 0, but none with subtype 2 or 4;
// type 0 selects none.
INSTANTIATE_TEST_SUITE_P(Types, AnalysisSelection,
                         ::testing::Values(Selection{1, 0, 0}, Selection{1, 4, 0}, Selection{2, 3, 1},
                                           Selection{3, 1, 2}, Selection{3, 0, 3},
                                           // set by the option menus and the file writer
                                           Selection{3, 2, std::nullopt}, Selection{3, 4, std::nullopt},
                                           Selection{0, 0, std::nullopt}));

// The default project is already on item 0, so applying that item reports no change; item 1 moves
// only the type, while items 2 and 3 also set the subtype.
TEST(AnalysisType, AnItemSetsTypeAndSubtypeAtOnceAndTellsWhetherTheyChanged) {
  TProgramData project;
  project.AnalysisSubtype = 4;
  EXPECT_FALSE(app::ApplyAnalysisItem(project, 0));
  EXPECT_TRUE(app::ApplyAnalysisItem(project, 1));
  EXPECT_EQ(project.AnalysisType, 2);
  EXPECT_EQ(project.AnalysisSubtype, 4);  // kept
  EXPECT_TRUE(app::ApplyAnalysisItem(project, 2));
  EXPECT_EQ(project.AnalysisType, 3);
  EXPECT_EQ(project.AnalysisSubtype, 1);
  EXPECT_TRUE(app::ApplyAnalysisItem(project, 3));  // only the subtype changes
  EXPECT_EQ(project.AnalysisSubtype, 0);
}

}  // namespace
