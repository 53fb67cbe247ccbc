#pragma once
// The graph window as the plain graph sees it. The window layer implements
// both classes and registers the factory at start-up; tests register a fake.
//
// The graph does not own its window: the window lives in the main window's
// area and can go by the user's close, by the main window closing every
// child or by the area's teardown. Whatever the route, the window tells its
// graph (TGraphPlot::PlotFormClosed) before it is gone, so the graph's
// pointer is never left dangling and the next Execute makes a new window.

class TGraphPlot;

class TPlotWindow {
 public:
  virtual ~TPlotWindow() = default;
  // Shows the window in front, restored to its normal state when minimised.
  virtual void Show() = 0;
  // Frees the window at once: its graph is being destroyed.
  virtual void Free() = 0;
  // The graph's values changed (new results were read): the window draws
  // them anew.
  virtual void GraphChanged() = 0;
};

class TPlotWindowFactory {
 public:
  virtual ~TPlotWindowFactory() = default;
  // A new window on graph; its set-up takes the graph's ranges and curves.
  // nullptr when the graph's values leave nothing to draw (the factory says
  // why to the user).
  virtual TPlotWindow* CreatePlotWindow(TGraphPlot& graph) = 0;
};

// nullptr: no window layer (Execute then raises EAssertionFailed).
void RegisterPlotWindowFactory(TPlotWindowFactory* factory);
TPlotWindowFactory* PlotWindowFactory();
