/*
 * Parses the engine's plot-data word stream block by block into the main graphs and the project's
 * result arrays. Each block holds, in order, earth-pressure rows, a units flag, p-y curves and
 * result rows for one case. The first block also fills the combined-pressure graph, and the soil
 * column is placed right after it. Line and point counts only grow as later blocks arrive, so
 * shorter curves are padded with their last point once every block is read; captions then follow
 * the last units flag. The public entry points empty the graphs and arrays first, set the main
 * curves' names and flags aside, and restore them whether the read succeeds or throws.
 */
#include "app/run/plot_data_reader.h"

#include <algorithm>
#include <utility>

#include "app/run/main_graphs.h"
#include "common/number_text.h"
#include "common/unit_system.h"
#include "gridtable/grid_table.h"
#include "platform/errors.h"
#include "platform/prompt.h"
#include "project/program_data.h"
#include "project/project_columns.h"
#include "project/soil_types.h"
#include "project/word_reader.h"

namespace app {

namespace {

// English moment and shear are divided by this so that they match the kip captions set in
// SetCaptions; for example, 2500 becomes 2.5.
constexpr long double kPerKilo = 1000.0L;
// Points below this in both X and Y are the padding of a shorter curve.
constexpr long double kPaddingLimit = 0.0000001L;

// Both coordinates must fall below the limit; a point with either one at or above it counts as
// data.
bool IsPadding(const TFloatPoint& point) { return point.X < kPaddingLimit && point.Y < kPaddingLimit; }

// Holds the word stream and the targets of one read. units_, caseCount_ and largestResultPoints_
// accumulate across blocks, so they start fresh only with a new reader.
class PlotDataReader {
 public:
  PlotDataReader(TWordReader words, TMainGraphs& graphs, TProgramData& project,
                 const std::vector<TSoilLayer>& soilLayers)
      : words_(std::move(words)), graphs_(graphs), project_(project), soilLayers_(soilLayers) {}

  void Read() {
    // The calls follow the file's layout. PlaceSoilColumn waits for the first results because it
    // needs pltDMS to have lines and points. The fill-out steps run last, when each graph's
    // longest curve is known.
    ReadFirstPressureBlock();
    ReadUnitsFlag(0);
    ReadPYCurves();
    ReadFirstResults();
    PlaceSoilColumn();
    // Taken once, so a later block that reports more cases widens the graphs but adds no block to
    // this loop. With 3 cases in the first results, blocks 1 and 2 follow.
    const int32_t cases = caseCount_;
    for (int32_t c = 1; c < cases; ++c) ReadLaterCase(c);
    FillOutPressures();
    FillOutResults();
    SetCaptions();
  }

  // The units flag of the last block read; ReadPlot applies it to the graphs only after a full
  // read.
  int32_t LastUnits() const { return units_; }

 private:
  bool English() const { return units_ == kEnglishUnits; }

  // A count from the file: negative or above limit is an invalid file.
  int32_t ReadCount(int32_t limit) {
    // The bound is checked before the count sizes anything, so a bad count fails as an incomplete
    // file instead of growing a graph. For example, a limit of 501 accepts 0 to 501.
    int32_t count = words_.ReadInteger();
    if (count < 0 || count > limit) throw EInOutError(kIncompleteFileText);
    return count;
  }

  // fromSoils and fromSurcharge stay 0 unless the project has four pressure columns.
  struct PressureRow {
    long double depth = 0.0L, total = 0.0L, fromSoils = 0.0L, fromSurcharge = 0.0L;
  };

  // One earth-pressure row into curve, pltLD's curve c, and the pressure
  // arrays.
  PressureRow ReadPressureRow(TLine& curve, int32_t c, int32_t j) {
    PressureRow row;
    row.depth = words_.ReadFloat();
    row.total = words_.ReadFloat();
    // With any other column count only depth and total are read, so each row then takes two words.
    if (project_.PressureColumnCount == 4) {
      row.fromSoils = words_.ReadFloat();
      row.fromSurcharge = words_.ReadFloat();
    }
    // X is the pressure and Y the depth, as on every depth-plotted curve here; the depth stays in
    // the file's units until ReadUnitsFlag runs.
    curve.Points(j) = {row.total, row.depth};
    // The arrays hold fewer points than the pressure rows may have.
    if (j < kResultPoints) {
      const auto point = static_cast<size_t>(j);
      project_.PressureResults[c][point] = row.total;
      project_.PressureDepths[c][point] = row.depth;
    }
    return row;
  }

  void ReadFirstPressureBlock() {
    TGraphPlot& combine = graphs_.PltCombine;
    graphs_.pltLD.SetLineCount(1);
    combine.SetLineCount(3);
    const int32_t rows = ReadCount(kMaxPressureRows);
    graphs_.pltLD.SetPointCount(rows);
    // Taken from what pltLD reports after the resize; later blocks only raise it.
    project_.PressurePointCount = graphs_.pltLD.PointCount();
    combine.SetPointCount(project_.PressurePointCount);
    combine.Lines(0).Name = "Total Earth Pressure";
    combine.Lines(1).Name = "from Soils ";
    combine.Lines(2).Name = "from Surcharge Loads";
    TLine& curve = graphs_.pltLD.Lines(0);
    for (int32_t j = 0; j < rows; ++j) {
      PressureRow row = ReadPressureRow(curve, 0, j);
      // Converted with the project's units rather than the file's flag, which has not been read
      // yet at this point.
      long double depth = project_.Units == kEnglishUnits ? row.depth / kInchesPerFoot : row.depth;
      combine.Points(0, j) = {row.total, depth};
      combine.Points(1, j) = {row.fromSoils, depth};
      combine.Points(2, j) = {row.fromSurcharge, depth};
    }
  }

  // The block's units flag; English depths of pltLD curve c become feet.
  void ReadUnitsFlag(int32_t c) {
    // Only the English flag changes points; the value is kept for SetCaptions and LastUnits.
    units_ = words_.ReadInteger();
    if (!English()) return;
    TLine& curve = graphs_.pltLD.Lines(c);
    // Every point of the line is divided, padding included; padding at 0 stays 0.
    for (int32_t j = 0; j < curve.PointCount(); ++j) curve.Points(j).Y /= kInchesPerFoot;
  }

  // The block's p-y curves replace those of the block before; shorter
  // curves end with their last point repeated.
  void ReadPYCurves() {
    TGraphPlot& py = graphs_.pltPY;
    const int32_t curves = ReadCount(kMaxCurvesInBlock);
    py.SetLineCount(curves);
    // The point count is zeroed here and then raised to each curve's count in turn, so it ends at
    // the block's longest curve.
    py.SetPointCount(0);
    std::vector<int32_t> counts(static_cast<size_t>(curves));
    for (int32_t i = 0; i < curves; ++i) {
      TLine& curve = py.Lines(i);
      curve.Number = words_.ReadFloat();
      const int32_t points = ReadCount(kMaxPYCurvePoints);
      // Each point takes two words, so a count larger than what remains fails before the graph
      // grows to it.
      if (static_cast<size_t>(points) * 2 > words_.WordsLeft()) throw EInOutError(kIncompleteFileText);
      if (points > py.PointCount()) py.SetPointCount(points);
      counts[static_cast<size_t>(i)] = points;
      for (int32_t j = 0; j < points; ++j) {
        TFloatPoint& point = curve.Points(j);
        point.X = words_.ReadFloat();
        point.Y = words_.ReadFloat();
      }
    }
    // With counts 3 and 5, curve 0's points 3 and 4 become copies of its point 2.
    for (int32_t i = 0; i < curves; ++i) {
      TLine& curve = py.Lines(i);
      // A curve without points has none to repeat and stays at (0, 0).
      for (int32_t j = std::max(counts[static_cast<size_t>(i)], 1); j < curve.PointCount(); ++j)
        curve.Points(j) = curve.Points(j - 1);
    }
  }

  // The block's rows result rows into curve c of the result graphs and the
  // arrays.
  void ReadResultRows(int32_t c, int32_t rows) {
    TLine& def = graphs_.pltDef.Lines(c);
    TLine& mom = graphs_.pltMom.Lines(c);
    TLine& shear = graphs_.pltShear.Lines(c);
    TLine& soil = graphs_.pltSoil.Lines(c);
    TLine& dms = graphs_.pltDMS.Lines(c);
    TLine& dms2 = graphs_.pltDMS.Lines2(c);
    TLine& dms3 = graphs_.pltDMS.Lines3(c);
    TResultArray::Points& depths = project_.ResultDepths[c];
    TResultArray::Points& deflections = project_.DeflectionResults[c];
    TResultArray::Points& moments = project_.MomentResults[c];
    TResultArray::Points& shears = project_.ShearResults[c];
    TResultArray::Points& reactions = project_.ReactionResults[c];
    // Each row has five words in this order: depth, deflection, moment, shear, reaction.
    for (int32_t j = 0; j < rows; ++j) {
      long double depth = words_.ReadFloat();
      const long double deflection = words_.ReadFloat();
      long double moment = words_.ReadFloat();
      long double shearValue = words_.ReadFloat();
      const long double reaction = words_.ReadFloat();
      // Deflection and reaction keep the file's units; the arrays receive the converted values,
      // just as the curves do.
      if (English()) {
        depth /= kInchesPerFoot;
        moment /= kPerKilo;
        shearValue /= kPerKilo;
      }
      def.Points(j) = {deflection, depth};
      mom.Points(j) = {moment, depth};
      shear.Points(j) = {shearValue, depth};
      soil.Points(j) = {reaction, depth};
      // The three pltDMS panes repeat deflection, moment and shear for the same case.
      dms.Points(j) = {deflection, depth};
      dms2.Points(j) = {moment, depth};
      dms3.Points(j) = {shearValue, depth};
      const size_t k = static_cast<size_t>(j);
      depths[k] = depth;
      deflections[k] = deflection;
      moments[k] = moment;
      shears[k] = shearValue;
      reactions[k] = reaction;
    }
  }

  void SetResultCurveCounts(int32_t count) {
    for (TGraphPlot* graph : {&graphs_.pltDef, &graphs_.pltMom, &graphs_.pltShear, &graphs_.pltSoil})
      graph->SetLineCount(count);
  }

  // pltDMS's three panes take pltDef's curves and points.
  void MatchPanesToDeflection() {
    TGraphPlot& dms = graphs_.pltDMS;
    const int32_t curves = graphs_.pltDef.LineCount();
    const int32_t points = graphs_.pltDef.PointCount();
    dms.SetLineCount(curves);
    dms.SetLineCount2(curves);
    dms.SetLineCount3(curves);
    dms.SetPointCount(points);
    dms.SetPointCount2(points);
    dms.SetPointCount3(points);
  }

  void ReadFirstResults() {
    TGraphPlot& def = graphs_.pltDef;
    // The first result count sets the line count. caseCount_ stays at least 1, so a count of 0
    // still ends with one line after SetResultCurveCounts.
    def.SetLineCount(ReadCount(kResultCases));
    caseCount_ = std::max(caseCount_, def.LineCount());
    for (TGraphPlot* graph : {&graphs_.pltMom, &graphs_.pltShear, &graphs_.pltSoil})
      graph->SetLineCount(def.LineCount());
    const int32_t rows = ReadCount(kResultPoints);
    def.SetPointCount(rows);
    for (TGraphPlot* graph : {&graphs_.pltMom, &graphs_.pltShear, &graphs_.pltSoil})
      graph->SetPointCount(def.PointCount());
    largestResultPoints_ = def.PointCount();
    // One integer follows the row count and is skipped unused.
    words_.ReadInteger();
    // The panes are sized before any rows are written into them, and sized again below because
    // SetResultCurveCounts may raise the line count to caseCount_.
    MatchPanesToDeflection();
    graphs_.pltDMS.ShowThree = true;
    // With no case in the file, the row count is still read but no rows are.
    if (def.LineCount() > 0) ReadResultRows(0, rows);
    SetResultCurveCounts(caseCount_);
    MatchPanesToDeflection();
  }

  // Soil layers, then the wall's toe and the ground in front of it; the wall
  // depths, held in inches, take the feet of the curves in English.
  void PlaceSoilColumn() {
    TGraphPlot& dms = graphs_.pltDMS;
    // Without a deflection curve that has points, no soil column is placed.
    if (dms.LineCount() < 1 || dms.PointCount() < 1) return;
    const int32_t layers = static_cast<int32_t>(soilLayers_.size());
    dms.SetLayerCount(layers);
    dms.SetLayerPointCount(1);
    for (int32_t i = 0; i < layers; ++i) {
      const TSoilLayer& layer = soilLayers_[static_cast<size_t>(i)];
      // A type that IsSoilType rejects gets a label built from its 1-based row number and pattern
      // 0.
      const TSoilType* type = IsSoilType(layer.Type) ? &SoilType(layer.Type) : nullptr;
      TLine& line = dms.Layers(i);
      line.Name = type ? type->PlotLabel : "LAYER " + FormatGeneral(i + 1, 10);
      // X carries the plot pattern; Y is the layer's bottom depth as the table holds it, left
      // unconverted.
      line.Points(0) = {static_cast<long double>(type ? type->PlotPattern : 0), layer.Depth};
    }
    dms.WallLineCount = dms.LayerCount();
    dms.SetLayerCount(dms.LayerCount() + 2);
    // Set again after the count grows, for the two added lines.
    dms.SetLayerPointCount(1);
    const long double scale = English() ? kInchesPerFoot : 1.0L;
    // The toe first, as increments times increment length, then the free height.
    const long double wallDepths[2] = {project_.Increments * project_.IncrementLength / scale,
                                       project_.FreeHeight / scale};
    for (int32_t k = 0; k < 2; ++k) {
      TLine& wall = dms.Layers(dms.WallLineCount + k);
      wall.Name = "PILE";
      wall.Points(0) = {0.0L, wallDepths[k]};
    }
  }

  void NameCases(int32_t c) {
    const bool longTerm = project_.LongTermMarker == kLongTermMarker;
    for (TGraphPlot* graph : {&graphs_.pltDef, &graphs_.pltMom, &graphs_.pltShear, &graphs_.pltSoil, &graphs_.pltDMS}) {
      graph->Lines(0).Name = "Stage: 1";
      graph->Lines(c).Name = "Stage: " + FormatGeneral(c + 1, 10);
      // The long-term marker renames only the first two cases.
      if (longTerm) {
        graph->Lines(0).Name = "Short-Term";
        graph->Lines(1).Name = "Long-Term";
      }
    }
  }

  void ReadLaterCase(int32_t c) {
    TGraphPlot& ld = graphs_.pltLD;
    // Set first, so that curve c exists before its rows are written.
    ld.SetLineCount(caseCount_);
    const int32_t pressureRows = ReadCount(kMaxPressureRows);
    // Point counts only grow; a shorter block leaves zeroed padding past its rows, which
    // FillOutPressures later replaces.
    if (pressureRows > ld.PointCount()) ld.SetPointCount(pressureRows);
    project_.PressurePointCount = std::max(project_.PressurePointCount, pressureRows);
    TLine& curve = ld.Lines(c);
    for (int32_t j = 0; j < pressureRows; ++j) ReadPressureRow(curve, c, j);
    ReadUnitsFlag(c);
    ReadPYCurves();

    TGraphPlot& def = graphs_.pltDef;
    // The case count only grows, so a block that reports fewer cases removes none.
    caseCount_ = std::max(caseCount_, ReadCount(kResultCases));
    def.SetLineCount(std::max(def.LineCount(), caseCount_));
    NameCases(c);
    for (TGraphPlot* graph : {&graphs_.pltMom, &graphs_.pltShear, &graphs_.pltSoil})
      graph->SetLineCount(def.LineCount());
    const int32_t rows = ReadCount(kResultPoints);
    if (rows > def.PointCount()) def.SetPointCount(rows);
    largestResultPoints_ = std::max(largestResultPoints_, def.PointCount());
    for (TGraphPlot* graph : {&graphs_.pltMom, &graphs_.pltShear, &graphs_.pltSoil})
      graph->SetPointCount(def.PointCount());
    // pltDMS follows the point count here; its line counts are left as ReadFirstResults set them.
    graphs_.pltDMS.SetPointCount(def.PointCount());
    graphs_.pltDMS.SetPointCount2(def.PointCount());
    graphs_.pltDMS.SetPointCount3(def.PointCount());
    // As in the first block, one integer after the row count is skipped.
    words_.ReadInteger();
    ReadResultRows(c, rows);
    SetResultCurveCounts(caseCount_);
    ld.SetLineCount(caseCount_);
  }

  // Shorter pressure curves end with their last point repeated.
  void FillOutPressures() {
    TGraphPlot& ld = graphs_.pltLD;
    ld.SetLineCount(caseCount_);
    ld.SetPointCount(project_.PressurePointCount);
    // A single curve has no other curve to match, so it keeps its own length.
    if (ld.PointCount() == 0 || ld.LineCount() < 2) return;
    for (int32_t c = 0; c < ld.LineCount(); ++c) {
      TLine& curve = ld.Lines(c);
      // Walking forward from 1 makes each copy cascade: with real points 0 to 2 out of 5, points 3
      // and 4 both become point 2.
      for (int32_t j = 1; j < curve.PointCount(); ++j)
        if (IsPadding(curve.Points(j))) curve.Points(j) = curve.Points(j - 1);
    }
  }

  // Case c of one result graph: its curve, its values and depths in the
  // arrays, and the curve of the pltDMS pane that shows the same values.
  struct ResultCurve {
    TLine& curve;
    TResultArray::Points& values;
    TResultArray::Points& depths;
    // Null for the reaction graph, which has no pane, and for a case beyond the pane's lines.
    TLine* pane;
  };

  // Point j of the curve, when padding, and the arrays repeat point j - 1;
  // so does the pane's point.
  static void FillOutResultPoint(const ResultCurve& result, int32_t j) {
    TFloatPoint& point = result.curve.Points(j);
    if (!IsPadding(point)) return;
    const size_t k = static_cast<size_t>(j);
    // Taken from the arrays, whose entry j - 1 is already filled when it was padding too, so one
    // pass fills a whole run.
    point = {result.values[k - 1], result.depths[k - 1]};
    result.values[k] = result.values[k - 1];
    result.depths[k] = result.depths[k - 1];
    if (result.pane) result.pane->Points(j) = result.pane->Points(j - 1);
  }

  ResultCurve ResultCurveOf(TGraphPlot& graph, TResultArray& values, TLineList* pane, int32_t c) {
    // A later block may add cases that the panes were never given.
    TLine* paneCurve = pane && c < pane->Count() ? &pane->Lines(c) : nullptr;
    return {graph.Lines(c), values[c], project_.ResultDepths[c], paneCurve};
  }

  void FillOutResults() {
    TGraphPlot& def = graphs_.pltDef;
    def.SetLineCount(caseCount_);
    if (def.LineCount() >= 2) {
      // The graphs are widened to the longest block's rows only when there are two or more cases.
      def.SetPointCount(largestResultPoints_);
      for (TGraphPlot* graph : {&graphs_.pltMom, &graphs_.pltShear, &graphs_.pltSoil})
        graph->SetPointCount(def.PointCount());
    }
    if (def.PointCount() == 0 || def.LineCount() < 2) return;
    for (int32_t c = 0; c < caseCount_; ++c) {
      const ResultCurve results[] = {
          ResultCurveOf(def, project_.DeflectionResults, &graphs_.pltDMS.LineList(), c),
          ResultCurveOf(graphs_.pltMom, project_.MomentResults, &graphs_.pltDMS.LineList2(), c),
          ResultCurveOf(graphs_.pltShear, project_.ShearResults, &graphs_.pltDMS.LineList3(), c),
          ResultCurveOf(graphs_.pltSoil, project_.ReactionResults, nullptr, c)};
      // All four graphs share pltDef's point count; j starts at 1 because point 0 has nothing
      // before it.
      for (int32_t j = 1; j < def.PointCount(); ++j)
        for (const ResultCurve& result : results) FillOutResultPoint(result, j);
    }
  }

  void SetCaptions() {
    // Follows the last block's units flag.
    const char* depth = English() ? "Depth (ft)" : "Depth (m)";
    for (TGraphPlot* graph : {&graphs_.pltDef, &graphs_.pltMom, &graphs_.pltShear, &graphs_.pltSoil, &graphs_.pltLD})
      graph->YCaption = depth;
    graphs_.pltMom.XCaption = English() ? "Bending Moment (in-kips)" : "Bending Moment (m-kN)";
    graphs_.pltShear.XCaption = English() ? "Shear (kips)" : "Shear (kN)";
    TGraphPlot& dms = graphs_.pltDMS;
    // pltDef's own captions are not set here, so the first pane copies whatever pltDef already
    // holds. These copies must come after the moment and shear captions above.
    dms.XCaption = graphs_.pltDef.XCaption;
    dms.YCaption = graphs_.pltDef.YCaption;
    dms.XUnits = graphs_.pltDef.XUnits;
    dms.XCaption2 = graphs_.pltMom.XCaption;
    dms.YCaption2 = graphs_.pltMom.YCaption;
    dms.XUnits2 = graphs_.pltMom.XUnits;
    dms.XCaption3 = graphs_.pltShear.XCaption;
    dms.YCaption3 = graphs_.pltShear.YCaption;
    dms.XUnits3 = graphs_.pltShear.XUnits;
  }

  TWordReader words_;
  TMainGraphs& graphs_;
  TProgramData& project_;
  const std::vector<TSoilLayer>& soilLayers_;
  // The units flag of the most recent block; 0 until the first flag is read.
  int32_t units_ = 0;
  // Starts at 1, so there is always at least one case.
  int32_t caseCount_ = 1;
  // The row count of the longest result block, which FillOutResults widens to.
  int32_t largestResultPoints_ = 0;
};

}  // namespace

// One layer per table row, in row order. An empty table gives no layers, and PlaceSoilColumn then
// adds only the two wall lines.
std::vector<TSoilLayer> SoilLayersOf(const TGridTable& newSoil) {
  std::vector<TSoilLayer> layers;
  for (int row = 0; row < newSoil.RowCount(); ++row)
    layers.push_back({newSoil.Cells(SoilCol::Type, row).AsInteger(), newSoil.Cells(SoilCol::Depth, row).AsFloat()});
  return layers;
}

namespace {

// Every read starts from what new graphs and a new project hold, so that
// nothing of an earlier read stays in any line set, the panes and the soil
// column included, nor in the result arrays that shorter curves are filled
// out from. The main curves' names and flags are taken out first.
void EmptyGraphs(TMainGraphs& graphs, TProgramData& project) {
  for (size_t g = 0; g < graphs.All().size(); ++g) {
    TGraphPlot& graph = *graphs.All()[g];
    std::vector<TCurveSettings>& kept = graphs.CurveSettings[g];
    // The kept list grows but never shrinks, so settings of lines beyond a graph's current count
    // survive from earlier reads.
    if (kept.size() < static_cast<size_t>(graph.LineCount())) kept.resize(static_cast<size_t>(graph.LineCount()));
    for (int32_t i = 0; i < graph.LineCount(); ++i) {
      const TLine& line = graph.Lines(i);
      kept[static_cast<size_t>(i)] = {line.Name, line.Drawn, line.Listed};
    }
    graph.SetLineCount(0);
    graph.SetLayerCount(0);
    graph.SetLineCount2(0);
    graph.SetLineCount3(0);
    graph.WallLineCount = 0;
    graph.ShowThree = false;
  }
  for (TResultArray* results :
       {&project.PressureResults, &project.PressureDepths, &project.ResultDepths, &project.DeflectionResults,
        &project.MomentResults, &project.ShearResults, &project.ReactionResults})
    *results = TResultArray();
  project.PressurePointCount = 0;
}

// A curve that this read named keeps that name; the others take theirs back.
void RestoreCurveSettings(TMainGraphs& graphs) {
  for (size_t g = 0; g < graphs.All().size(); ++g) {
    TGraphPlot& graph = *graphs.All()[g];
    const std::vector<TCurveSettings>& kept = graphs.CurveSettings[g];
    // Only lines that exist now and were saved before are restored; the name only when this read
    // left it empty, the flags always.
    for (int32_t i = 0; i < graph.LineCount() && static_cast<size_t>(i) < kept.size(); ++i) {
      TLine& line = graph.Lines(i);
      const TCurveSettings& settings = kept[static_cast<size_t>(i)];
      if (line.Name.empty()) line.Name = settings.Name;
      line.Drawn = settings.Drawn;
      line.Listed = settings.Listed;
    }
  }
}

// The word reader is made inside the guard: a file that cannot be read fails
// like any other.
template <class OpenWords>
bool ReadPlot(const OpenWords& open, bool reportErrors, TMainGraphs& graphs, TProgramData& project,
              const std::vector<TSoilLayer>& soilLayers) {
  // Emptied before the guard, so even a file that cannot be opened leaves empty graphs.
  EmptyGraphs(graphs, project);
  const auto changed = [&graphs] {
    for (TGraphPlot* graph : graphs.All()) graph->Changed();
  };
  try {
    PlotDataReader reader(open(), graphs, project, soilLayers);
    reader.Read();
    RestoreCurveSettings(graphs);
    // The units are applied only after a complete read.
    for (TGraphPlot* graph : graphs.All()) graph->SetUnits(reader.LastUnits());
    changed();
    return true;
  } catch (const EInOutError&) {
    RestoreCurveSettings(graphs);
    changed();
    if (reportErrors) platform::Prompt().Information("An error occured in running the main program.");
    return false;
  }
}

}  // namespace

bool ReadPlotFile(const std::string& fileName, bool reportErrors, TMainGraphs& graphs, TProgramData& project,
                  const std::vector<TSoilLayer>& soilLayers) {
  // The lambda defers opening until ReadPlot is inside its guard.
  return ReadPlot([&] { return TWordReader(fileName); }, reportErrors, graphs, project, soilLayers);
}

bool ReadPlotText(std::string text, bool reportErrors, TMainGraphs& graphs, TProgramData& project,
                  const std::vector<TSoilLayer>& soilLayers) {
  // text is captured by reference and moved into the reader on the lambda's single call.
  return ReadPlot([&] { return TWordReader::FromText(std::move(text)); }, reportErrors, graphs, project, soilLayers);
}

}  // namespace app
