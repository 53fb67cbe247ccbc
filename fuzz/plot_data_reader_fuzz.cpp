// The plot-data reader on any bytes: it must never crash, hang or allocate
// without bound, and whether it succeeds or reports a failure, every graph
// and result array stays within the reader's limits, the curves of one line
// set share one point count and every point is finite. The first byte sets
// the project's state the reader looks at.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/run/main_graphs.h"
#include "app/run/plot_data_reader.h"
#include "common/unit_system.h"
#include "project/program_data.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  TProgramData project;
  project.Units = data[0] & 1 ? kEnglishUnits : kSIUnits;
  project.LongTermMarker = data[0] & 2 ? kLongTermMarker : 0;
  project.PressureColumnCount = data[0] & 4 ? 4 : 2;
  // Sand, weak rock and a type outside the table.
  const std::vector<TSoilLayer> layers{{4, 2.0L}, {7, 5.0L}, {12, 9.0L}};
  TMainGraphs graphs;
  ReadPlotText(std::string(reinterpret_cast<const char*>(data + 1), size - 1), false, graphs, project, layers);
  CheckGraphs(graphs, project);
  return 0;
}
