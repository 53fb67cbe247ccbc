#pragma once
// The main window's graph components, each under its component name, with
// the settings the window starts them with.

#include <array>

#include "plot/graph_plot.h"

struct TMainGraphs {
  TMainGraphs();
  TMainGraphs(const TMainGraphs&) = delete;
  TMainGraphs& operator=(const TMainGraphs&) = delete;

  // Every graph, in the order listed here.
  std::array<TGraphPlot*, 17> All();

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
};
