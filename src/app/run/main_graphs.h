#pragma once
// The main window's graph components, each under its component name, with
// the settings the window starts them with.

#include <array>
#include <string>
#include <vector>

#include "plot/graph_plot.h"

namespace app {

// What the user and earlier reads set on a main curve: held for the rest of
// the run, whatever the curve counts of later reads.
struct TCurveSettings {
  std::string Name;
  bool Drawn = true;
  bool Listed = true;
};

struct TMainGraphs {
  TMainGraphs();
  TMainGraphs(const TMainGraphs&) = delete;
  TMainGraphs& operator=(const TMainGraphs&) = delete;

  static constexpr size_t kGraphCount = 17;

  // Every graph, in the order listed here.
  std::array<TGraphPlot*, kGraphCount> All();

  // Filled by nothing.
  TGraphPlot pltMomEi;
  TGraphPlot pltMomCurv;
  TGraphPlot pltInter;
  // Filled by the plot-data reader.
  TGraphPlot pltPY;
  TGraphPlot pltDef;
  TGraphPlot pltMom;
  TGraphPlot pltShear;
  TGraphPlot pltSoil;
  // Filled by nothing.
  TGraphPlot pltLM;
  // Filled by the plot-data reader.
  TGraphPlot pltLD;
  // Filled by nothing.
  TGraphPlot pltPtKyy;
  TGraphPlot pltPtK12;
  TGraphPlot pltMtK21;
  TGraphPlot pltMtK22;
  TGraphPlot pltYL;
  // Filled by the plot-data reader.
  TGraphPlot pltDMS;
  TGraphPlot PltCombine;

  // The main curves' settings of each graph, in the order of All(), kept by
  // the plot-data reader across its reads.
  std::array<std::vector<TCurveSettings>, kGraphCount> CurveSettings;
};

}  // namespace app
