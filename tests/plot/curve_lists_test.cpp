/*
 * Tests the helpers behind the active-curves window. CurveNameList and CurveActiveFlagList give
 * one name and one flag string for each curve of a TGraphPlot. ToggledFlag and ActiveLineText
 * handle a single row. ApplyCurveNames writes edited names back to the curves and the legend, and
 * ApplyActiveCurves turns the flags into each curve's Listed value and a legend of the listed
 * ones.
 */
#include "plot/curve_lists.h"

#include <gtest/gtest.h>

#include "plot/graph_plot.h"

namespace {

// Lines are made first because a graph with no lines keeps a point count of 0.
void Fill(TGraphPlot& graph, int32_t curves) {
  graph.SetLineCount(curves);
  graph.SetPointCount(2);
}

TEST(CurveLists, OneEntryPerCurveListedOrNot) {
  TGraphPlot graph;
  Fill(graph, 3);
  graph.Lines(1).Listed = false;
  graph.Lines(2).Name = "Stage 3";
  // An unnamed curve gets the default name with its 1-based number, and an unlisted curve still
  // gets its entry.
  EXPECT_EQ(CurveNameList(graph), (std::vector<std::string>{"Curve #1", "Curve #2", "Stage 3"}));
  EXPECT_EQ(CurveActiveFlagList(graph), (std::vector<std::string>{" yes : ", " no  : ", " yes : "}));
  EXPECT_EQ(ToggledFlag(" yes : "), " no  : ");
  EXPECT_EQ(ToggledFlag(" no  : "), " yes : ");
  EXPECT_EQ(ActiveLineText(" no  : ", "Curve #2"), " no  :    Curve #2");
}

TEST(CurveLists, NamesGoToTheCurvesAndTheirLegendEntries) {
  TGraphPlot graph;
  Fill(graph, 3);
  // Curve 0 unlisted: legend entries 0 and 1 are curves 1 and 2.
  std::vector<TLegendEntry> legend{{"Curve #2", 1}, {"Curve #3", 2}};
  // Each legend entry keeps its curve index and takes that curve's new name, so the entry for
  // curve 1 becomes B.
  ApplyCurveNames(graph, {"A", "B", "C"}, legend);
  EXPECT_EQ(graph.Lines(0).Name, "A");
  EXPECT_EQ(legend, (std::vector<TLegendEntry>{{"B", 1}, {"C", 2}}));
  // Refilled with fewer curves while the window stayed open.
  graph.SetLineCount(1);
  // Names past the graph's one curve are dropped, and entries for curves that no longer exist keep
  // their old names.
  ApplyCurveNames(graph, {"D", "E", "F"}, legend);
  EXPECT_EQ(graph.Lines(0).Name, "D");
  EXPECT_EQ(legend, (std::vector<TLegendEntry>{{"B", 1}, {"C", 2}}));
}

TEST(CurveLists, ActiveFlagsDecideTheListedCurvesInIndexOrder) {
  struct Case {
    const char* what;
    std::vector<std::string> flags;
    std::vector<TLegendEntry> legend;
  };
  const std::vector<std::string> names{"a", "b", "c", "d"};
  const Case cases[] = {
      {"all off", {" no  : ", " no  : ", " no  : ", " no  : "}, {}},
      {"some", {" no  : ", " yes : ", " no  : ", " yes : "}, {{"b", 1}, {"d", 3}}},
      {"only the exact flag counts", {" yes :", "yes", " yes : ", " YES : "}, {{"c", 2}}},
      {"all on", {" yes : ", " yes : ", " yes : ", " yes : "}, {{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}}},
  };
  for (const Case& c : cases) {
    TGraphPlot graph;
    Fill(graph, 4);
    // Only the exact string " yes : " counts as on, and the legend lists those curves in index
    // order, each with its name.
    EXPECT_EQ(ApplyActiveCurves(graph, names, c.flags), c.legend) << c.what;
    for (int32_t i = 0; i < 4; ++i)
      EXPECT_EQ(graph.Lines(i).Listed, c.flags[static_cast<size_t>(i)] == " yes : ") << c.what << i;
  }
}

}  // namespace
