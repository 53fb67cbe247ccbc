#pragma once
// A result graph: its settings and four line sets (main curves, soil-layer
// and wall lines, the curves of panes 2 and 3), each line a list of points.
// The plot-data reader fills it; the graph window draws from it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/list_index_error.h"

class TGraphPlot;
class TPlotWindow;

struct TFloatPoint {
  long double X = 0.0L;  // a layer line: the fill-pattern code
  long double Y = 0.0L;  // a layer line: the depth of the layer's bottom
};

// The index as a position in a list of count items; EListError when it is
// outside.
inline size_t ListPosition(int32_t index, size_t count) {
  if (index < 0 || static_cast<size_t>(index) >= count) RaiseListIndexError(index);
  return static_cast<size_t>(index);
}

class TLine {
 public:
  // Starts with the point count of the graph's first main curve and the
  // number one above its count of main curves, whichever set it joins.
  explicit TLine(TGraphPlot& owner);
  TLine(const TLine&) = delete;
  TLine& operator=(const TLine&) = delete;
  // Back to the state of a line just made, its points all (0, 0).
  void Renew();

  int32_t PointCount() const { return static_cast<int32_t>(points_.size()); }
  // An index outside the points raises EListError.
  TFloatPoint& Points(int32_t index) { return points_[ListPosition(index, points_.size())]; }
  const TFloatPoint& Points(int32_t index) const { return points_[ListPosition(index, points_.size())]; }
  // A negative count is 0; points that remain keep their values, new ones
  // are (0, 0).
  void SetPointCount(int32_t count);
  // Name, or the graph's CurveName followed by Number.
  std::string GetName() const;
  TGraphPlot& Owner() const { return *owner_; }

  long double Number = 0.0L;
  std::string Name;
  bool Drawn = true;
  bool Listed = true;

 private:
  std::vector<TFloatPoint> points_;
  TGraphPlot* owner_;
};

// One of the graph's line sets; the lines belong to it.
class TLineList {
 public:
  int32_t Count() const { return static_cast<int32_t>(count_); }
  // An index outside the lines raises EListError.
  TLine& Lines(int32_t index) const { return *lines_[ListPosition(index, count_)]; }
  // Points of the first line; 0 without lines.
  int32_t PointCount() const { return count_ == 0 ? 0 : lines_.front()->PointCount(); }
  TFloatPoint& Points(int32_t line, int32_t point) const { return Lines(line).Points(point); }
  // Every line to count points; nothing without lines.
  void SetPointCount(int32_t count);
  // A negative count is 0; lines that remain keep points, names and flags,
  // added ones are as just made.
  void SetLineCount(int32_t count, TGraphPlot& owner);

 private:
  // The lines from count_ on are out of the set, kept so that a set that
  // shrinks and grows again, as each read of the plot data does, renews
  // them instead of making them anew.
  std::vector<std::unique_ptr<TLine>> lines_;
  size_t count_ = 0;
};

class TGraphPlot {
 public:
  TGraphPlot();
  ~TGraphPlot();
  TGraphPlot(const TGraphPlot&) = delete;
  TGraphPlot& operator=(const TGraphPlot&) = delete;

  // Settings, with the values a graph starts with.
  std::string CurveName = "Curve #";
  std::string Caption;
  bool ShowLegend = true;
  bool ShowLayers = false;
  bool ShowWall = false;
  bool ShowThree = false;
  bool ShowFontWidth = true;
  int32_t WallLineCount = 0;  // index of the first of the two wall lines in the layer set; 0: none
  int32_t Markers = 1;        // a marker every n points; 0: none
  int32_t SizeFont = 10;      // text scale in tenths
  int32_t LegendFont = 11;
  int32_t WidthLine = 1;
  std::string XCaption, XUnits;
  bool XOnTop = true;
  std::string YCaption, YUnits;
  std::string XCaption2, XUnits2, YCaption2, YUnits2;
  std::string XCaption3, XUnits3, YCaption3, YUnits3;
  // Lets the owner rewrite a curve's legend name (curve index, name).
  std::function<void(int32_t index, std::string& name)> OnGetCaption;
  std::string Title;
  bool TitleOnTop = false;
  // Only the first 20 curves are listed when a window opens.
  bool LimitListedCurves = true;

  // Unit system of the axis units codes, kept within 1 to 3.
  int32_t Units() const { return units_; }
  void SetUnits(int32_t units);

  // The main curves.
  TLineList& LineList() { return lines_; }
  const TLineList& LineList() const { return lines_; }
  int32_t LineCount() const { return lines_.Count(); }
  TLine& Lines(int32_t index) const { return lines_.Lines(index); }
  int32_t PointCount() const { return lines_.PointCount(); }
  TFloatPoint& Points(int32_t line, int32_t point) const { return lines_.Points(line, point); }
  void SetPointCount(int32_t count) { lines_.SetPointCount(count); }
  void SetLineCount(int32_t count) { lines_.SetLineCount(count, *this); }

  // Soil-layer lines, then the two wall lines from WallLineCount on.
  TLineList& LayerList() { return layers_; }
  const TLineList& LayerList() const { return layers_; }
  int32_t LayerCount() const { return layers_.Count(); }
  TLine& Layers(int32_t index) const { return layers_.Lines(index); }
  int32_t LayerPointCount() const { return layers_.PointCount(); }
  TFloatPoint& LayerPoints(int32_t line, int32_t point) const { return layers_.Points(line, point); }
  void SetLayerPointCount(int32_t count) { layers_.SetPointCount(count); }
  void SetLayerCount(int32_t count) { layers_.SetLineCount(count, *this); }

  // The curves of pane 2.
  TLineList& LineList2() { return lines2_; }
  const TLineList& LineList2() const { return lines2_; }
  int32_t LineCount2() const { return lines2_.Count(); }
  TLine& Lines2(int32_t index) const { return lines2_.Lines(index); }
  int32_t PointCount2() const { return lines2_.PointCount(); }
  TFloatPoint& Points2(int32_t line, int32_t point) const { return lines2_.Points(line, point); }
  void SetPointCount2(int32_t count) { lines2_.SetPointCount(count); }
  void SetLineCount2(int32_t count) { lines2_.SetLineCount(count, *this); }

  // The curves of pane 3.
  TLineList& LineList3() { return lines3_; }
  const TLineList& LineList3() const { return lines3_; }
  int32_t LineCount3() const { return lines3_.Count(); }
  TLine& Lines3(int32_t index) const { return lines3_.Lines(index); }
  int32_t PointCount3() const { return lines3_.PointCount(); }
  TFloatPoint& Points3(int32_t line, int32_t point) const { return lines3_.Points(line, point); }
  void SetPointCount3(int32_t count) { lines3_.SetPointCount(count); }
  void SetLineCount3(int32_t count) { lines3_.SetLineCount(count, *this); }

  // Shows the graph's window, made through the registered factory when it
  // does not exist; brings it forward and restores it when minimised. No
  // window opens when the factory makes none.
  void Execute();
  bool PlotFormOpen() const { return plotForm_ != nullptr; }
  TPlotWindow* PlotForm() const { return plotForm_; }
  // Tells the window, if any, that the values changed.
  void Changed();
  // Called by a window as it goes, however it goes; the graph lets go of it
  // when it is the graph's window.
  void PlotFormClosed(const TPlotWindow* window);

 private:
  int32_t units_ = 1;
  TLineList lines_;
  TLineList layers_;
  TLineList lines2_;
  TLineList lines3_;
  // Not owned; the graph frees it only when the graph goes first.
  TPlotWindow* plotForm_ = nullptr;
};
