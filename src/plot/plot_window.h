#pragma once
// The graph window as the plain graph sees it. The window layer implements
// both classes and registers the factory at start-up; tests register a fake.

#include <memory>

class TGraphPlot;

class TPlotWindow {
 public:
  virtual ~TPlotWindow() = default;
  // Shows the window in front, restored to its normal state when minimised.
  virtual void Show() = 0;
};

class TPlotWindowFactory {
 public:
  virtual ~TPlotWindowFactory() = default;
  // A new window on graph; its set-up takes the graph's ranges and curves.
  virtual std::unique_ptr<TPlotWindow> CreatePlotWindow(TGraphPlot& graph) = 0;
};

// nullptr: no window layer (Execute then raises EAssertionFailed).
void RegisterPlotWindowFactory(TPlotWindowFactory* factory);
TPlotWindowFactory* PlotWindowFactory();
