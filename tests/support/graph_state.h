#pragma once
// What the plot-data reader leaves in a graph, as text, for comparing the
// graphs of two reads: every line set with its lines' numbers and points,
// the wall line index, the panes, captions and units. Curve names and the
// drawn and listed flags are left out: they stay from earlier reads and
// from the user by design; so do units and captions after a failed read.

#include <string>

#include "common/number_text.h"
#include "plot/graph_plot.h"

namespace testsupport {

inline std::string LineSetState(const TLineList& set) {
  std::string text = "lines " + std::to_string(set.Count()) + ":";
  for (int i = 0; i < set.Count(); ++i) {
    const TLine& line = set.Lines(i);
    text += " [" + FormatGeneral(line.Number, 20);
    for (int j = 0; j < line.PointCount(); ++j)
      text += " " + FormatGeneral(line.Points(j).X, 20) + "," + FormatGeneral(line.Points(j).Y, 20);
    text += "]";
  }
  return text;
}

// The lines of every set, the wall line index and the pane setting.
inline std::string GraphLines(const TGraphPlot& graph) {
  std::string text = "three " + std::to_string(graph.ShowThree) + " wall " + std::to_string(graph.WallLineCount);
  text += "\nmain " + LineSetState(graph.LineList());
  text += "\nlayers " + LineSetState(graph.LayerList());
  text += "\npane 2 " + LineSetState(graph.LineList2());
  text += "\npane 3 " + LineSetState(graph.LineList3());
  return text;
}

// The lines, and the units and axis captions a complete read sets.
inline std::string GraphState(const TGraphPlot& graph) {
  std::string text = "units " + std::to_string(graph.Units());
  for (const std::string* caption :
       {&graph.XCaption, &graph.YCaption, &graph.XUnits, &graph.XCaption2, &graph.YCaption2, &graph.XUnits2,
        &graph.XCaption3, &graph.YCaption3, &graph.XUnits3})
    text += " '" + *caption + "'";
  return text + "\n" + GraphLines(graph);
}

}  // namespace testsupport
