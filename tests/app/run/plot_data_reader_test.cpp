/*
 * These tests cover ReadPlotFile and ReadPlotText, which parse the engine's plot text into the
 * graphs of a TMainGraphs and the result arrays of a TProgramData. A list of soil layers fills the
 * soil column of the three-pane graph. Input comes from fixture files or from PlotFileText and
 * PlotBlockText, which build text from a shape. Results are checked point by point, or by
 * comparing GraphState or GraphLines with a read into fresh graphs. The tests cover unit
 * conversion and captions, and stages padded by repeating their last row. They also cover curve
 * names, repeated reads into the same graphs, failed reads, and limits on the counts in the text.
 */
#include "app/run/plot_data_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/run/main_graphs.h"
#include "gridtable/grid_table.h"
#include "plot/plot_window.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "support/fixtures.h"
#include "support/graph_state.h"
#include "support/near.h"
#include "support/plot_data_text.h"
#include "support/scripted_prompt.h"

using app::ReadPlotFile;
using app::ReadPlotText;
using app::SoilLayersOf;
using app::TMainGraphs;
using app::TSoilLayer;

namespace {

// With reporting on, every failed read shows exactly this one text.
constexpr const char* kRunError = "An error occured in running the main program.";

class PlotDataReaderTest : public testing::Test {
 protected:
  // The fixture uses Units 2, which gives the metre and kN captions of OneCaseInSI. The English
  // test switches to Units 1.
  PlotDataReaderTest() { project_.Units = 2; }

  bool Read(const std::string& fixture, bool report = true) {
    return ReadPlotFile(testsupport::FixturePath("plot/" + fixture), report, graphs_, project_, layers_);
  }
  bool ReadText(const std::string& text) {
    // Writing the text to a file first sends it through ReadPlotFile's file path, the same path
    // the fixtures take.
    std::string path = dir_.File("run.kv4p");
    testsupport::WriteBytes(path, text);
    return ReadPlotFile(path, true, graphs_, project_, layers_);
  }

  // X and Y of every point of line.
  static std::vector<std::pair<long double, long double>> PointsOf(const TLine& line) {
    std::vector<std::pair<long double, long double>> points;
    for (int j = 0; j < line.PointCount(); ++j) points.emplace_back(line.Points(j).X, line.Points(j).Y);
    return points;
  }

  using Points = std::vector<std::pair<long double, long double>>;

  testsupport::TempDir dir_;
  testsupport::ScriptedPrompter prompt_;
  TMainGraphs graphs_;
  TProgramData project_;
  // Each entry is a soil type and a depth. The two default layers, plus the two pile entries, give
  // the soil column its four entries.
  std::vector<TSoilLayer> layers_{{4, 2.0L}, {7, 5.0L}};
};

TEST_F(PlotDataReaderTest, OneCaseInSI) {
  ASSERT_TRUE(Read("si_single.kv4p"));
  EXPECT_TRUE(prompt_.shown.empty());

  EXPECT_EQ(PointsOf(graphs_.pltLD.Lines(0)), (Points{{0, 0}, {10, 1.5L}, {20, 3}}));
  EXPECT_EQ(project_.PressurePointCount, 3);
  EXPECT_EQ(project_.PressureResults[0][2], 20.0L);
  EXPECT_EQ(project_.PressureDepths[0][1], 1.5L);
  ASSERT_EQ(graphs_.PltCombine.LineCount(), 3);
  // The combined graph's second line keeps its trailing blank in the name.
  EXPECT_EQ(graphs_.PltCombine.Lines(1).Name, "from Soils ");
  EXPECT_EQ(PointsOf(graphs_.PltCombine.Lines(2)), (Points{{0, 0}, {2, 1.5L}, {4, 3}}));

  ASSERT_EQ(graphs_.pltPY.LineCount(), 2);
  EXPECT_EQ(graphs_.pltPY.Lines(1).GetName(), "Depth3");
  EXPECT_EQ(PointsOf(graphs_.pltPY.Lines(1)), (Points{{-0.01L, -8}, {0, 0}, {0.01L, 8}}));

  for (TGraphPlot* graph : {&graphs_.pltDef, &graphs_.pltMom, &graphs_.pltShear, &graphs_.pltSoil}) {
    ASSERT_EQ(graph->LineCount(), 1);
    EXPECT_EQ(graph->PointCount(), 3);
    // A single case is named "Load #1", while several cases are named "Stage: n".
    EXPECT_EQ(graph->Lines(0).GetName(), "Load #1");  // no stage names in one case
  }
  EXPECT_EQ(PointsOf(graphs_.pltMom.Lines(0)), (Points{{0, 0}, {12.5L, 1.5L}, {6, 3}}));
  EXPECT_EQ(PointsOf(graphs_.pltSoil.Lines(0)), (Points{{0, 0}, {-1, 1.5L}, {-2, 3}}));
  EXPECT_EQ(project_.ResultDepths[0][2], 3.0L);
  EXPECT_EQ(project_.DeflectionResults[0][1], 0.008L);
  EXPECT_EQ(project_.ShearResults[0][2], -3.0L);
  EXPECT_EQ(project_.ReactionResults[0][1], -1.0L);

  TGraphPlot& dms = graphs_.pltDMS;
  // The three-pane graph shows three panes. Its second and third panes hold the same points as the
  // moment and shear graphs.
  EXPECT_TRUE(dms.ShowThree);
  EXPECT_EQ(PointsOf(dms.Lines2(0)), PointsOf(graphs_.pltMom.Lines(0)));
  EXPECT_EQ(PointsOf(dms.Lines3(0)), PointsOf(graphs_.pltShear.Lines(0)));

  EXPECT_EQ(graphs_.pltDef.YCaption, "Depth (m)");
  EXPECT_EQ(graphs_.pltMom.XCaption, "Bending Moment (m-kN)");
  EXPECT_EQ(graphs_.pltShear.XCaption, "Shear (kN)");
  EXPECT_EQ(graphs_.pltLD.YCaption, "Depth (m)");
  EXPECT_EQ(dms.XCaption, "Deflection");
  EXPECT_EQ(dms.XUnits, "L");
  EXPECT_EQ(dms.XCaption2, "Bending Moment (m-kN)");
  EXPECT_EQ(dms.YCaption3, "Depth (m)");
  // Every graph takes the project's units, here 2.
  for (TGraphPlot* graph : graphs_.All()) EXPECT_EQ(graph->Units(), 2);
}

TEST_F(PlotDataReaderTest, SoilColumnOfTheThreePaneGraph) {
  project_.Increments = 10;
  project_.IncrementLength = 0.5L;
  project_.FreeHeight = 2.5L;
  layers_ = {{4, 2.0L}, {7, 5.0L}, {2, 6.0L}, {0, 7.0L}};
  ASSERT_TRUE(Read("si_single.kv4p"));
  TGraphPlot& dms = graphs_.pltDMS;
  const struct {
    const char* name;
    long double pattern, depth;
  } expected[] = {{" SAND ", 7, 2},  {"WEAK ROCK", 10, 5}, {" CLAY ", 1, 6},
                  {"LAYER 4", 0, 7}, {"PILE", 0, 5},       {"PILE", 0, 2.5L}};
  ASSERT_EQ(dms.LayerCount(), 6);
  // WallLineCount equals the four soil entries that come before the two PILE entries.
  EXPECT_EQ(dms.WallLineCount, 4);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(dms.Layers(i).Name, expected[i].name);
    EXPECT_EQ(PointsOf(dms.Layers(i)), (Points{{expected[i].pattern, expected[i].depth}})) << i;
  }
}

TEST_F(PlotDataReaderTest, SoilLayersComeFromTheSoilTable) {
  TGridTable& soil = ProjectTables().NewSoil;
  soil.SetRowCount(2);
  soil.Cells(0, 0).SetInteger(4);
  soil.Cells(1, 0).SetFloat(2.5L);
  soil.Cells(0, 1).SetInteger(7);
  soil.Cells(1, 1).SetFloat(9.0L);
  // SoilLayersOf takes each row's type from column 0 and its depth from column 1, in row order.
  std::vector<TSoilLayer> layers = SoilLayersOf(soil);
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0].Type, 4);
  EXPECT_EQ(layers[0].Depth, 2.5L);
  EXPECT_EQ(layers[1].Type, 7);
  EXPECT_EQ(layers[1].Depth, 9.0L);
}

TEST_F(PlotDataReaderTest, EnglishDepthsMomentsAndShearsAreConverted) {
  project_.Units = 1;
  project_.Increments = 10;
  project_.IncrementLength = 12.0L;  // inches
  project_.FreeHeight = 60.0L;
  ASSERT_TRUE(Read("english.kv4p"));
  EXPECT_EQ(PointsOf(graphs_.pltLD.Lines(0)), (Points{{0, 0}, {30, 2}}));
  // The array keeps the depth of 24 as read, while the graph shows 2 after dividing by 12.
  EXPECT_EQ(project_.PressureDepths[0][1], 24.0L);  // as read
  EXPECT_EQ(PointsOf(graphs_.PltCombine.Lines(1)), (Points{{0, 0}, {20, 2}}));
  EXPECT_EQ(PointsOf(graphs_.pltPY.Lines(0)), (Points{{-0.5L, -100}, {0.5L, 100}}));
  EXPECT_EQ(PointsOf(graphs_.pltDef.Lines(0)), (Points{{0.75L, 0}, {0.25L, 2}}));
  EXPECT_EQ(PointsOf(graphs_.pltMom.Lines(0)), (Points{{0, 0}, {12, 2}}));
  EXPECT_EQ(PointsOf(graphs_.pltShear.Lines(0)), (Points{{0, 0}, {5, 2}}));
  EXPECT_EQ(PointsOf(graphs_.pltSoil.Lines(0)), (Points{{0, 0}, {-40, 2}}));
  EXPECT_EQ(project_.ResultDepths[0][1], 2.0L);
  EXPECT_EQ(project_.MomentResults[0][1], 12.0L);
  EXPECT_EQ(project_.ShearResults[0][1], 5.0L);
  // The wall lines share the feet of the curves.
  EXPECT_EQ(graphs_.pltDMS.LayerPoints(2, 0).Y, 10.0L);
  EXPECT_EQ(graphs_.pltDMS.LayerPoints(3, 0).Y, 5.0L);

  EXPECT_EQ(graphs_.pltDef.YCaption, "Depth (ft)");
  EXPECT_EQ(graphs_.pltMom.XCaption, "Bending Moment (in-kips)");
  EXPECT_EQ(graphs_.pltShear.XCaption, "Shear (kips)");
  EXPECT_EQ(graphs_.pltSoil.YCaption, "Depth (ft)");
  EXPECT_EQ(graphs_.pltDMS.XCaption3, "Shear (kips)");
  for (TGraphPlot* graph : graphs_.All()) EXPECT_EQ(graph->Units(), 1);
}

TEST_F(PlotDataReaderTest, ThreeStagesWithAShorterSecond) {
  ASSERT_TRUE(Read("three_stages.kv4p"));
  for (TGraphPlot* graph : {&graphs_.pltDef, &graphs_.pltMom, &graphs_.pltShear, &graphs_.pltSoil}) {
    ASSERT_EQ(graph->LineCount(), 3);
    EXPECT_EQ(graph->PointCount(), 4);
    EXPECT_EQ(graph->Lines(0).Name, "Stage: 1");
    EXPECT_EQ(graph->Lines(2).Name, "Stage: 3");
  }
  EXPECT_EQ(graphs_.pltDMS.Lines(1).Name, "Stage: 2");

  // Stage 2 ends with its last row repeated, in the graphs and the arrays.
  const Points shortDeflection{{0.02L, 0}, {0.015L, 1}, {0.015L, 1}, {0.015L, 1}};
  EXPECT_EQ(PointsOf(graphs_.pltDef.Lines(1)), shortDeflection);
  EXPECT_EQ(PointsOf(graphs_.pltDMS.Lines(1)), shortDeflection);
  EXPECT_EQ(PointsOf(graphs_.pltMom.Lines(1)), (Points{{0, 0}, {3, 1}, {3, 1}, {3, 1}}));
  EXPECT_EQ(PointsOf(graphs_.pltDMS.Lines3(1)), (Points{{0, 0}, {1.5L, 1}, {1.5L, 1}, {1.5L, 1}}));
  EXPECT_EQ(PointsOf(graphs_.pltSoil.Lines(1)), (Points{{0, 0}, {-0.7L, 1}, {-0.7L, 1}, {-0.7L, 1}}));
  for (size_t j : {2u, 3u}) {
    EXPECT_EQ(project_.DeflectionResults[1][j], 0.015L);
    EXPECT_EQ(project_.ResultDepths[1][j], 1.0L);
    EXPECT_EQ(project_.MomentResults[1][j], 3.0L);
    EXPECT_EQ(project_.ReactionResults[1][j], -0.7L);
  }
  // Stages 1 and 3 keep every row.
  EXPECT_EQ(PointsOf(graphs_.pltDef.Lines(0)), (Points{{0.01L, 0}, {0.008L, 1}, {0.005L, 2}, {0.001L, 3}}));
  EXPECT_EQ(project_.ShearResults[2][3], -2.0L);

  ASSERT_EQ(graphs_.pltLD.LineCount(), 3);
  // Pressure curves are padded in the same way, so curve 2 repeats (6, 1) up to the common count
  // of 3.
  EXPECT_EQ(PointsOf(graphs_.pltLD.Lines(1)), (Points{{0, 0}, {6, 1}, {6, 1}}));
  EXPECT_EQ(PointsOf(graphs_.pltLD.Lines(2)), (Points{{0, 0}, {7, 1}, {11, 2}}));
  EXPECT_EQ(project_.PressureResults[2][2], 11.0L);
  EXPECT_EQ(project_.PressurePointCount, 3);
  // Only the first block's pressures reach the combined graph.
  EXPECT_EQ(PointsOf(graphs_.PltCombine.Lines(0)), (Points{{0, 0}, {5, 1}, {9, 2}}));

  // The p-y graph shows the last block's curves, and nothing of the others.
  ASSERT_EQ(graphs_.pltPY.LineCount(), 1);
  // Number 4 tells the p-y curve apart even though it is the only line left.
  EXPECT_EQ(graphs_.pltPY.Lines(0).Number, 4.0L);
  EXPECT_EQ(PointsOf(graphs_.pltPY.Lines(0)), (Points{{-0.02L, -6}, {0, 0}, {0.02L, 6}}));
}

// Line ends carry no meaning in the file; LF alone ends a line as CR LF
// does.
TEST_F(PlotDataReaderTest, LinesEndedByLFAloneReadAsCRLFLines) {
  for (const char* name : {"si_single.kv4p", "three_stages.kv4p", "english.kv4p"}) {
    SCOPED_TRACE(name);
    const std::string text = testsupport::ReadBytes(testsupport::FixturePath(std::string("plot/") + name));
    std::string lineFeeds;
    // Dropping every CR turns each CR LF into a bare LF, and the graph states must still match.
    for (const char c : text)
      if (c != '\r') lineFeeds += c;
    TMainGraphs crlf, lf;
    TProgramData crlfProject, lfProject;
    ASSERT_TRUE(ReadPlotText(text, true, crlf, crlfProject, layers_));
    ASSERT_TRUE(ReadPlotText(lineFeeds, true, lf, lfProject, layers_));
    for (size_t g = 0; g < crlf.All().size(); ++g)
      EXPECT_EQ(testsupport::GraphState(*lf.All()[g]), testsupport::GraphState(*crlf.All()[g]));
  }
}

TEST_F(PlotDataReaderTest, ShorterPYCurvesRepeatTheirLastPoint) {
  ASSERT_TRUE(Read("py_lengths.kv4p"));
  TGraphPlot& py = graphs_.pltPY;
  ASSERT_EQ(py.LineCount(), 3);
  // The point count is that of the longest p-y curve, 10. Shorter curves repeat their last point
  // up to it, as rows 5 to 9 of curve 1 show.
  EXPECT_EQ(py.PointCount(), 10);
  EXPECT_EQ(py.Points(0, 9).X, 10.0L);
  for (int j = 5; j < 10; ++j) EXPECT_EQ(py.Points(1, j).Y, -16.0L) << j;
  EXPECT_EQ(py.Points(2, 7).X, 28.0L);
  EXPECT_EQ(py.Points(2, 9).X, 28.0L);
  EXPECT_EQ(py.Lines(2).GetName(), "Depth3");
  // No earth-pressure rows: no points, and the rest was still read.
  EXPECT_EQ(graphs_.pltLD.PointCount(), 0);
  EXPECT_EQ(graphs_.PltCombine.PointCount(), 0);
  EXPECT_EQ(graphs_.pltDef.Points(0, 0).X, 0.1L);
}

TEST_F(PlotDataReaderTest, CaseNamesFollowTheLongTermMarker) {
  const struct {
    const char* file;
    int marker;
    std::vector<std::string> names;
  } cases[] = {
      {"two_cases.kv4p", 9, {"Short-Term", "Long-Term"}},
      {"two_cases.kv4p", 0, {"Stage: 1", "Stage: 2"}},
      // The marker renames the first two cases only; later ones keep their stage names.
      {"three_stages.kv4p", 9, {"Short-Term", "Long-Term", "Stage: 3"}},
  };
  for (const auto& c : cases) {
    TMainGraphs graphs;
    project_.LongTermMarker = c.marker;
    ASSERT_TRUE(ReadPlotFile(testsupport::FixturePath(std::string("plot/") + c.file), true, graphs, project_, layers_));
    for (TGraphPlot* graph : {&graphs.pltDef, &graphs.pltMom, &graphs.pltShear, &graphs.pltSoil, &graphs.pltDMS}) {
      std::vector<std::string> names;
      for (int i = 0; i < graph->LineCount(); ++i) names.push_back(graph->Lines(i).Name);
      EXPECT_EQ(names, c.names) << c.file << " " << c.marker << " " << graph->Caption;
    }
    // Pressure curve names do not depend on the marker: the second one is "Curve #2" either way.
    EXPECT_EQ(graphs.pltLD.Lines(1).GetName(), "Curve #2");
  }
}

TEST_F(PlotDataReaderTest, ASecondReadKeepsNamesAndRefillsPoints) {
  ASSERT_TRUE(Read("three_stages.kv4p"));
  ASSERT_TRUE(Read("si_single.kv4p"));
  ASSERT_EQ(graphs_.pltDef.LineCount(), 1);
  // The single-case read keeps the name "Stage: 1" from the earlier three-stage read instead of
  // "Load #1". It still refills the points down to 3.
  EXPECT_EQ(graphs_.pltDef.Lines(0).Name, "Stage: 1");
  EXPECT_EQ(graphs_.pltDef.PointCount(), 3);
  // Four layers means the two default soil layers plus the two PILE entries.
  EXPECT_EQ(graphs_.pltDMS.LayerCount(), 4);
}

TEST_F(PlotDataReaderTest, ATruncatedSecondBlockKeepsTheFirst) {
  std::string text = testsupport::ReadBytes(testsupport::FixturePath("plot/three_stages.kv4p"));
  // The cut ends the text partway through a later block, so the read fails after the first block
  // was parsed.
  std::string cut = text.substr(0, text.find(" -0.01 -4.0"));
  graphs_.pltDef.SetUnits(3);
  EXPECT_FALSE(ReadText(cut));
  EXPECT_EQ(prompt_.Texts(), std::vector<std::string>{kRunError});
  EXPECT_EQ(PointsOf(graphs_.pltDef.Lines(0)), (Points{{0.01L, 0}, {0.008L, 1}, {0.005L, 2}, {0.001L, 3}}));
  EXPECT_EQ(project_.MomentResults[0][3], 3.0L);
  EXPECT_EQ(graphs_.pltDMS.LayerCount(), 4);
  // The units, set to 3 just before the read, stay 3, so units are applied only after a successful
  // read.
  EXPECT_EQ(graphs_.pltDef.Units(), 3);  // the units are not set after a failure
}

// Lines and points that a larger read left are renewed by a smaller one: the
// graphs and the arrays in use hold what a read into new graphs gives, the
// panes of the three-pane graph and its soil column included.
TEST_F(PlotDataReaderTest, ASmallerReadLeavesNothingOfALargerOne) {
  using Shape = testsupport::PlotBlockShape;
  const std::string mixed = testsupport::PlotBlockText(Shape{2, 2, 1, 3, 3, 4}) +
                            testsupport::PlotBlockText(Shape{5, 2, 3, 2, 3, 2}, 1) +
                            testsupport::PlotBlockText(Shape{1, 2, 2, 6, 3, 3}, 2);
  const std::string largest = testsupport::PlotFileText(Shape{301, 2, 51, 50, 11, 301});
  const struct {
    const char* name;
    std::string larger, smaller;
  } cases[] = {
      {"largest, then one case", largest, testsupport::ReadBytes(testsupport::FixturePath("plot/si_single.kv4p"))},
      {"largest, then uneven stages", testsupport::PlotFileText(Shape{40, 2, 20, 30, 11, 60}), mixed},
      {"uneven stages, then shorter ones", mixed, testsupport::PlotFileText(Shape{1, 2, 1, 2, 2, 1})},
      {"three stages, then p-y curves of different lengths",
       testsupport::ReadBytes(testsupport::FixturePath("plot/three_stages.kv4p")),
       testsupport::ReadBytes(testsupport::FixturePath("plot/py_lengths.kv4p"))},
      {"three stages, then fewer rows", testsupport::ReadBytes(testsupport::FixturePath("plot/three_stages.kv4p")),
       testsupport::PlotFileText(Shape{2, 2, 1, 2, 3, 2})},
      {"largest, then a first case without rows", largest,
       testsupport::PlotBlockText(Shape{2, 2, 1, 2, 2, 0}) + testsupport::PlotBlockText(Shape{2, 2, 1, 2, 2, 3}, 1)},
      {"largest, then no cases", largest, testsupport::PlotFileText(Shape{2, 2, 1, 2, 0, 3})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TMainGraphs reused, fresh;
    TProgramData reusedProject, freshProject;
    // The larger text is read first into the reused graphs, then the smaller one. The smaller text
    // alone goes into fresh graphs, and the two must agree in full graph state.
    ASSERT_TRUE(ReadPlotText(c.larger, false, reused, reusedProject, layers_));
    ASSERT_TRUE(ReadPlotText(c.smaller, false, reused, reusedProject, layers_));
    ASSERT_TRUE(ReadPlotText(c.smaller, false, fresh, freshProject, layers_));
    for (size_t g = 0; g < fresh.All().size(); ++g)
      EXPECT_EQ(testsupport::GraphState(*reused.All()[g]), testsupport::GraphState(*fresh.All()[g]))
          << fresh.All()[g]->Caption;
    EXPECT_EQ(reusedProject.PressurePointCount, freshProject.PressurePointCount);
    const int resultCases = fresh.pltDef.LineCount();
    const auto rows = static_cast<size_t>(fresh.pltDef.PointCount());
    // The arrays are compared only over the cases and rows the fresh read filled, because entries
    // beyond them hold whatever the larger read left.
    for (int k = 0; k < resultCases; ++k)
      for (size_t j = 0; j < rows; ++j) {
        EXPECT_EQ(reusedProject.DeflectionResults[k][j], freshProject.DeflectionResults[k][j]);
        EXPECT_EQ(reusedProject.MomentResults[k][j], freshProject.MomentResults[k][j]);
        EXPECT_EQ(reusedProject.ShearResults[k][j], freshProject.ShearResults[k][j]);
        EXPECT_EQ(reusedProject.ReactionResults[k][j], freshProject.ReactionResults[k][j]);
        EXPECT_EQ(reusedProject.ResultDepths[k][j], freshProject.ResultDepths[k][j]);
      }
  }
}

// A read that fails after a good one, wherever the text ends, leaves the
// lines the same read into new graphs leaves: no point of the good read.
TEST_F(PlotDataReaderTest, AFailedReadAfterAGoodOneKeepsNoPointOfIt) {
  using Shape = testsupport::PlotBlockShape;
  const std::string good = testsupport::PlotFileText(Shape{12, 2, 6, 9, 11, 14});
  const std::string failing =
      testsupport::PlotBlockText(Shape{3, 2, 4, 5, 3, 6}) + testsupport::PlotBlockText(Shape{4, 2, 2, 7, 3, 5}, 1);
  // Every cut up to the last word's blank leaves a value out.
  for (size_t cut = 0; cut <= failing.rfind(' '); cut += 5) {
    const std::string text = failing.substr(0, cut);
    TMainGraphs reused, fresh;
    TProgramData reusedProject, freshProject;
    ASSERT_TRUE(ReadPlotText(good, false, reused, reusedProject, layers_));
    ASSERT_FALSE(ReadPlotText(text, false, reused, reusedProject, layers_)) << cut;
    ASSERT_FALSE(ReadPlotText(text, false, fresh, freshProject, layers_)) << cut;
    for (size_t g = 0; g < fresh.All().size(); ++g)
      ASSERT_EQ(testsupport::GraphLines(*reused.All()[g]), testsupport::GraphLines(*fresh.All()[g]))
          << cut << ": " << fresh.All()[g]->Caption;
  }
}

// Curve names an earlier read gave, and what the user set in a graph
// window, stay on the curves this read does not rename.
TEST_F(PlotDataReaderTest, NamesAndFlagsOfTheCurvesStayAcrossReads) {
  ASSERT_TRUE(Read("three_stages.kv4p"));
  graphs_.pltDef.Lines(0).Drawn = false;
  graphs_.pltPY.Lines(0).Name = "mine";
  // This text fails partway through, yet the user's settings still survive it.
  ASSERT_FALSE(ReadText(" 1\r\n 0 1 0 0\r\n"));
  ASSERT_TRUE(Read("si_single.kv4p"));
  EXPECT_EQ(graphs_.pltDef.Lines(0).Name, "Stage: 1");
  // The Drawn flag set by the user survives both the failed read and the next good one.
  EXPECT_FALSE(graphs_.pltDef.Lines(0).Drawn);
  EXPECT_TRUE(graphs_.pltMom.Lines(0).Drawn);
  EXPECT_EQ(graphs_.pltPY.Lines(0).Name, "mine");
  // Name holds only a set name. si_single's second p-y curve shows "Depth3" through GetName while
  // its Name stays empty.
  EXPECT_EQ(graphs_.pltPY.Lines(1).Name, "");
}

// Windows that count the changes their graph tells them of.
class CountingWindows final : public TPlotWindowFactory, public TPlotWindow {
 public:
  CountingWindows() { RegisterPlotWindowFactory(this); }
  ~CountingWindows() override { RegisterPlotWindowFactory(nullptr); }
  // The factory returns itself, so each graph that Execute opens reports its changes to this one
  // counter.
  TPlotWindow* CreatePlotWindow(TGraphPlot&) override { return this; }
  void Show() override {}
  void Free() override {}
  void GraphChanged() override { ++changes; }
  int changes = 0;
};

TEST_F(PlotDataReaderTest, EveryReadTellsTheOpenGraphWindows) {
  CountingWindows windows;
  graphs_.pltDef.Execute();
  graphs_.pltMom.Execute();
  EXPECT_TRUE(Read("si_single.kv4p"));
  // Two open graphs each report once per read.
  EXPECT_EQ(windows.changes, 2);
  // A failed read has emptied the graphs all the same.
  EXPECT_FALSE(Read("missing.kv4p", false));
  // The failed read adds two more changes, one per open graph.
  EXPECT_EQ(windows.changes, 4);
  // Closing both graphs' windows here unregisters the counter before it is destroyed.
  graphs_.pltDef.PlotFormClosed(&windows);
  graphs_.pltMom.PlotFormClosed(&windows);
}

TEST_F(PlotDataReaderTest, AMissingFileFailsQuietlyUnlessReporting) {
  // With reporting off, a missing file returns false and shows nothing. With reporting on, it
  // shows kRunError.
  EXPECT_FALSE(Read("none.kv4p", false));
  EXPECT_TRUE(prompt_.shown.empty());
  EXPECT_FALSE(Read("none.kv4p", true));
  EXPECT_EQ(prompt_.Last(), kRunError);
}

TEST_F(PlotDataReaderTest, TheLargestFileIsRead) {
  // 501 pressure rows, 51 p-y curves, 11 cases and 301 result rows are the largest counts
  // accepted, as the failing cases one above each show.
  testsupport::PlotBlockShape shape{501, 2, 51, 40, 11, 301};
  ASSERT_TRUE(ReadText(testsupport::PlotFileText(shape)));
  EXPECT_EQ(graphs_.pltDef.LineCount(), 11);
  EXPECT_EQ(graphs_.pltDef.PointCount(), 301);
  EXPECT_EQ(graphs_.pltLD.PointCount(), 501);
  EXPECT_EQ(project_.PressurePointCount, 501);
  EXPECT_EQ(project_.PressureResults[10][300], 10.0L + 300 + 10);
  EXPECT_LONG_DOUBLE_NEAR(project_.DeflectionResults[10][300], 3.311L, 1e-12L);
  EXPECT_EQ(graphs_.pltPY.LineCount(), 51);
}

// Counts beyond what the arrays and buffers hold, and values that are no
// numbers, fail the read; all the values the counts promise are present.
TEST_F(PlotDataReaderTest, UntrustedCountsAndValuesFailTheRead) {
  using Shape = testsupport::PlotBlockShape;
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"12 cases", testsupport::PlotFileText(Shape{2, 2, 1, 2, 12, 2})},
      {"302 result rows", testsupport::PlotFileText(Shape{2, 2, 1, 2, 1, 302})},
      {"52 p-y curves", testsupport::PlotFileText(Shape{2, 2, 52, 2, 1, 2})},
      {"a p-y curve of 10001 points", testsupport::PlotFileText(Shape{2, 2, 2, 10001, 1, 2})},
      {"52 p-y curves in block 2",
       testsupport::PlotBlockText(Shape{2, 2, 1, 2, 2, 2}) + testsupport::PlotBlockText(Shape{2, 2, 52, 2, 2, 2}, 1)},
      {"502 pressure rows", testsupport::PlotFileText(Shape{502, 2, 1, 2, 1, 2})},
      {"negative pressure rows", " -1\r\n 2\r\n 0\r\n 1\r\n 0\r\n 0\r\n"},
      {"negative cases", " 0\r\n 2\r\n 0\r\n -1\r\n 0\r\n 0\r\n"},
      {"negative p-y points", " 0\r\n 2\r\n 1\r\n 1.0 -2\r\n 1\r\n 0\r\n 0\r\n"},
      {"p-y points beyond the file", " 0\r\n 2\r\n 1\r\n 1.0 2000000000\r\n 1 2 3 4\r\n"},
      {"non-finite number", " 1\r\n 0.0 1e99999 0 0\r\n 2\r\n 0\r\n 1\r\n 0\r\n 0\r\n"},
      {"blank line among values", " 1\r\n 0.0 1.0 0 0\r\n\r\n 2\r\n 0\r\n 1\r\n 0\r\n 0\r\n"},
      {"letters for a number", " 1\r\n 0.0 abc 0 0\r\n 2\r\n 0\r\n 1\r\n 0\r\n 0\r\n"},
  };
  // Every case fails with exactly one kRunError message, which is why the shown messages are
  // cleared before each case.
  for (const auto& c : cases) {
    prompt_.shown.clear();
    EXPECT_FALSE(ReadText(c.text)) << c.name;
    EXPECT_EQ(prompt_.Texts(), std::vector<std::string>{kRunError}) << c.name;
  }
  // The same shapes within the limits are read.
  EXPECT_TRUE(ReadText(testsupport::PlotFileText(Shape{2, 2, 1, 2, 11, 2})));
  EXPECT_TRUE(ReadText(testsupport::PlotFileText(Shape{2, 2, 2, 10000, 1, 2})));
  // A text whose counts are all zero or at the limit is read successfully.
  EXPECT_TRUE(ReadText(" 0\r\n 2\r\n 0\r\n 1\r\n 0\r\n 0\r\n"));
}

}  // namespace
