// The plot-data reader on any bytes: it must never crash, hang or allocate
// without bound, and whether it succeeds or reports a failure, every graph
// and result array stays within the reader's limits, the curves of one line
// set share one point count and every point is finite. Each input is read
// into the graphs and project that the inputs before it used, and must leave
// them as a read into new graphs and a new project does: every line set,
// the panes and the soil column included, and every result array. The first
// byte sets the project's state the reader looks at.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/run/main_graphs.h"
#include "app/run/plot_data_reader.h"
#include "common/unit_system.h"
#include "fuzz_checks.h"
#include "project/program_data.h"
#include "support/graph_state.h"

using app::kMaxCurvesInBlock;
using app::kMaxPressureRows;
using app::kMaxPYCurvePoints;
using app::ReadPlotText;
using app::TMainGraphs;
using app::TSoilLayer;

namespace {

void CheckLines(const TLineList& lines, int32_t maxLines, int32_t maxPoints) {
  if (lines.Count() > maxLines) Fail("more curves than the reader takes");
  if (lines.PointCount() > maxPoints) Fail("more points than the reader takes");
  for (int32_t i = 0; i < lines.Count(); ++i) {
    const TLine& line = lines.Lines(i);
    if (line.PointCount() != lines.PointCount()) Fail("curves of one set with different point counts");
    for (int32_t j = 0; j < line.PointCount(); ++j)
      if (!std::isfinite(line.Points(j).X) || !std::isfinite(line.Points(j).Y)) Fail("a point that is not finite");
  }
}

void CheckGraphs(TMainGraphs& graphs, const TProgramData& project) {
  constexpr int32_t kAny = INT32_MAX;
  for (TGraphPlot* graph : graphs.All()) {
    CheckLines(graph->LineList(), kAny, kAny);
    CheckLines(graph->LayerList(), kAny, kAny);
    CheckLines(graph->LineList2(), kAny, kAny);
    CheckLines(graph->LineList3(), kAny, kAny);
  }
  CheckLines(graphs.pltLD.LineList(), kResultCases, kMaxPressureRows);
  CheckLines(graphs.PltCombine.LineList(), 3, kMaxPressureRows);
  CheckLines(graphs.pltPY.LineList(), kMaxCurvesInBlock, kMaxPYCurvePoints);
  for (TGraphPlot* graph : {&graphs.pltDef, &graphs.pltMom, &graphs.pltShear, &graphs.pltSoil, &graphs.pltDMS})
    CheckLines(graph->LineList(), kResultCases, kResultPoints);
  CheckLines(graphs.pltDMS.LineList2(), kResultCases, kResultPoints);
  CheckLines(graphs.pltDMS.LineList3(), kResultCases, kResultPoints);
  if (project.PressurePointCount < 0 || project.PressurePointCount > kMaxPressureRows)
    Fail("a pressure point count outside the rows a block may hold");
}

void SetState(TProgramData& project, uint8_t state) {
  project.Units = state & 1 ? kEnglishUnits : kSIUnits;
  project.LongTermMarker = state & 2 ? kLongTermMarker : 0;
  project.PressureColumnCount = state & 4 ? 4 : 2;
}

// A failed read keeps the units and captions of the read before it by
// design; a complete one sets them.
void CheckSameGraphs(TMainGraphs& used, TMainGraphs& fresh, bool complete) {
  for (size_t g = 0; g < fresh.All().size(); ++g) {
    const TGraphPlot& a = *used.All()[g];
    const TGraphPlot& b = *fresh.All()[g];
    if (complete ? testsupport::GraphState(a) != testsupport::GraphState(b)
                 : testsupport::GraphLines(a) != testsupport::GraphLines(b))
      Fail("graph " + b.Caption + " keeps something of an earlier read");
  }
}

void CheckSameResults(const TProgramData& used, const TProgramData& fresh) {
  if (used.PressurePointCount != fresh.PressurePointCount) Fail("the pressure point count of an earlier read stays");
  for (auto array : {&TProgramData::PressureResults, &TProgramData::PressureDepths, &TProgramData::ResultDepths,
                     &TProgramData::DeflectionResults, &TProgramData::MomentResults, &TProgramData::ShearResults,
                     &TProgramData::ReactionResults})
    for (int c = 0; c < kResultCases; ++c)
      if ((used.*array)[c] != (fresh.*array)[c]) Fail("a result array keeps values of an earlier read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Sand, weak rock and a type outside the table.
  const std::vector<TSoilLayer> layers{{4, 2.0L}, {7, 5.0L}, {12, 9.0L}};
  const std::string text = TextAfterMode(data, size);

  static TMainGraphs used;
  static TProgramData usedProject;
  SetState(usedProject, data[0]);
  const bool complete = ReadPlotText(text, false, used, usedProject, layers);
  CheckGraphs(used, usedProject);

  TMainGraphs fresh;
  TProgramData freshProject;
  SetState(freshProject, data[0]);
  if (ReadPlotText(text, false, fresh, freshProject, layers) != complete)
    Fail("a read into used graphs succeeds where one into new graphs fails, or the other way");
  CheckSameGraphs(used, fresh, complete);
  CheckSameResults(usedProject, freshProject);
  return 0;
}
