/*
 * Tests the option and margin rules of TPageSetupDialog. The unit flags and the two kinds of
 * minimum margins each form a pair in which a member newly added to the set replaces the other;
 * when both arrive at once from nothing, the first of the pair is kept, and other flags pass
 * through. A margin is raised to its minimum, and a minimum set above its margin is lowered to the
 * margin. GraphPageSetup gives a dialog in thousandths of an inch with one-inch margins and
 * default minimums.
 */
#include "plot/page_setup.h"

#include <gtest/gtest.h>

namespace {

using enum TPageSetupFlag;

TEST(PageSetup, OfEachPairTheMemberNewlyAddedWins) {
  struct Case {
    const char* what;
    TPageOptions before, assigned, after;
  };
  const Case cases[] = {
      {"both units at once: hundredths",
       {},
       {poHundredthsOfMillimeters, poThousandthsOfInches},
       {poHundredthsOfMillimeters}},
      {"inches added to millimetres",
       {poHundredthsOfMillimeters},
       {poHundredthsOfMillimeters, poThousandthsOfInches},
       {poThousandthsOfInches}},
      {"both minimum kinds at once: the default ones", {}, {poDefaultMinMargins, poMinMargins}, {poDefaultMinMargins}},
      {"own minimums added to the default ones",
       {poDefaultMinMargins},
       {poDefaultMinMargins, poMinMargins},
       {poMinMargins}},
      {"other members pass", {}, {poMargins, poDisablePaper}, {poMargins, poDisablePaper}},
  };
  for (const Case& c : cases) {
    TPageSetupDialog dialog;
    // Options are set twice, so each case sees how the assigned set combines with the one already
    // held.
    dialog.SetOptions(c.before);
    dialog.SetOptions(c.assigned);
    EXPECT_EQ(dialog.Options(), c.after) << c.what;
  }
}

TEST(PageSetup, AMarginIsNeverBelowItsMinimum) {
  TPageSetupDialog dialog;
  dialog.SetMargins({800, 800, 800, 800});
  dialog.SetMinMarginLeft(500);
  // 300 is below the minimum of 500, so the margin is raised to 500.
  dialog.SetMarginLeft(300);
  EXPECT_EQ(dialog.MarginLeft(), 500);
  // A minimum above its margin stops at the margin.
  dialog.SetMinMarginTop(900);
  // The top margin is 800, so a minimum of 900 is cut to 800.
  EXPECT_EQ(dialog.MinMarginTop(), 800);
  dialog.SetMinMarginRight(100);
  dialog.SetMarginRight(50);
  EXPECT_EQ(dialog.MarginRight(), 100);
  dialog.SetMinMarginBottom(-1);
  dialog.SetMarginBottom(0);
  // With a minimum of -1 a margin of 0 passes unchanged.
  EXPECT_EQ(dialog.MarginBottom(), 0);
}

TEST(PageSetup, AGraphWindowStartsWithAnInchEachWayInThousandthsOfAnInch) {
  const TPageSetupDialog plain;
  EXPECT_FALSE(plain.InThousandthsOfInches());
  const TPageSetupDialog graph = GraphPageSetup();
  EXPECT_TRUE(graph.InThousandthsOfInches());
  EXPECT_TRUE(graph.Options().Has(poDefaultMinMargins));
  // 1000 thousandths is one inch on each side.
  EXPECT_EQ(graph.Margins(), (TPageMargins{1000, 1000, 1000, 1000}));
  EXPECT_EQ(graph.MinMarginLeft(), 0);
}

}  // namespace
