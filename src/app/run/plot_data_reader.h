#pragma once
// Reads the engine's plot-data file (".kv4p") into the main window's graphs
// and the project's result arrays. The file is the engine's output and is
// not trusted: more than 11 cases, 301 result rows, 51 p-y curves, 10000
// points in a p-y curve or 501 earth-pressure rows in a block, a negative
// count, a count larger than the values left, a non-finite number or an
// empty line among the values all make the read fail.

#include <cstdint>
#include <string>
#include <vector>

class TGridTable;
class TProgramData;

namespace app {

struct TMainGraphs;

// The most p-y curves and earth-pressure rows one block of the file may
// hold, and the most points of one p-y curve: every curve of a block is
// filled out to its longest, so the longest sets what a block costs.
inline constexpr int32_t kMaxCurvesInBlock = 51;
inline constexpr int32_t kMaxPressureRows = 501;
inline constexpr int32_t kMaxPYCurvePoints = 10000;

// One row of the soil-layer table.
struct TSoilLayer {
  int32_t Type = 0;          // 1 Soft Clay .. 7 Weak Rock
  long double Depth = 0.0L;  // at the bottom of the layer, as the table holds it
};

// The rows of the soil-layer table NewSoil (column 0 type, column 1 depth).
std::vector<TSoilLayer> SoilLayersOf(const TGridTable& newSoil);

// True when the whole file was read. Otherwise what was placed so far stays
// and, when reportErrors, "An error occured in running the main program."
// is shown. Either way the graphs and the result arrays hold what the same
// read into new graphs and a new project leaves; the main curves' names and
// drawn and listed flags stay from earlier reads where this one sets none,
// and so do the units and captions after a failure.
bool ReadPlotFile(const std::string& fileName, bool reportErrors, TMainGraphs& graphs, TProgramData& project,
                  const std::vector<TSoilLayer>& soilLayers);
// The same from text held in memory, read as the bytes of the file would be.
bool ReadPlotText(std::string text, bool reportErrors, TMainGraphs& graphs, TProgramData& project,
                  const std::vector<TSoilLayer>& soilLayers);

}  // namespace app
