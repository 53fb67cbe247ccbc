/*
 * Checks the pure helpers behind the stage menu and buttons. For a stage count and a current
 * stage, they give which stage entries are enabled, which one is checked, and whether copying the
 * previous stage is offered. Two texts are built from a stage number.
 */
#include "project/stage_controls.h"

#include <gtest/gtest.h>

namespace {

using Flags = std::array<bool, kMaxStages>;

}  // namespace

// The stage buttons are the same commands: they follow the menu.
TEST(StageControls, MenuChecksAndOffersTheCopyOnlyFromStageTwo) {
  const struct {
    int count, current;
    Flags enabled, checked;
    bool copy;
  } cases[] = {
      {1, 1, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, false}, {2, 2, {1, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, true},
      {3, 1, {1, 1, 1, 0, 0}, {1, 0, 0, 0, 0}, false}, {3, 2, {1, 1, 1, 0, 0}, {0, 1, 0, 0, 0}, true},
      {4, 4, {1, 1, 1, 1, 0}, {0, 0, 0, 1, 0}, true},  {5, 5, {1, 1, 1, 1, 1}, {0, 0, 0, 0, 1}, true},
  };
  // Example row: count 3, current 1 enables the first three entries and checks only the first, and
  // it offers no copy because stage 1 has no stage before it.
  for (const auto& c : cases) {
    const TStageMenuState state = StageMenuStates(c.count, c.current);
    EXPECT_EQ(state.Enabled, c.enabled) << c.count << "/" << c.current;
    EXPECT_EQ(state.Checked, c.checked) << c.count << "/" << c.current;
    EXPECT_EQ(state.CopyPreviousEnabled, c.copy) << c.count << "/" << c.current;
  }
}

TEST(StageControls, Texts) {
  EXPECT_EQ(StageStatusText(4), "Construction Stage Number: 4");
  // The question names the stage below the one given, so 3 asks to copy Stage 2 into Stage 3.
  EXPECT_EQ(CopyPreviousStageQuestion(3), "Do you want to copy all information from Stage 2 to Stage 3");
}
