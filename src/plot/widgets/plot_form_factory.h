#pragma once
// Graph windows for the graphs: registered once at start-up, they open as
// maximised MDI children of the main window's area.

#include "plot/plot_window.h"

class TPlotFormFactory final : public TPlotWindowFactory {
 public:
  // nullptr, with the reason in the main window's status bar, when the
  // graph's values leave nothing to draw.
  TPlotWindow* CreatePlotWindow(TGraphPlot& graph) override;
};

// Makes every graph open its window through TPlotFormFactory.
void RegisterPlotForms();
