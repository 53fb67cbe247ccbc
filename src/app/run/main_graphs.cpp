/*
 * Gives each of the main window's seventeen graphs its starting caption, curve name, axis captions
 * and units, axis placement and legend flag at construction. All lists the graphs in a fixed
 * order. That order is also the order of CurveSettings, so one index picks a graph and its kept
 * curve settings.
 */
#include "app/run/main_graphs.h"

namespace app {

namespace {

// One graph's starting settings, in the order Apply copies them. An empty string is copied as it
// stands.
struct GraphSettings {
  const char* caption;
  const char* curveName;
  const char* xCaption;
  const char* xUnits;
  const char* yCaption;
  const char* yUnits;
  // Set for every graph whose vertical axis is captioned Depth.
  bool xOnTop;
  bool showLegend;
};

// Copies the eight fields onto the graph and touches nothing else.
void Apply(TGraphPlot& graph, const GraphSettings& settings) {
  graph.Caption = settings.caption;
  graph.CurveName = settings.curveName;
  graph.XCaption = settings.xCaption;
  graph.XUnits = settings.xUnits;
  graph.YCaption = settings.yCaption;
  graph.YUnits = settings.yUnits;
  graph.XOnTop = settings.xOnTop;
  graph.ShowLegend = settings.showLegend;
}

}  // namespace

TMainGraphs::TMainGraphs() {
  // Every other setting keeps the graph's own default.
  Apply(pltMomEi, {"EI vs Moment", "Axial Load ", "Moment", "", "EI", "", false, true});
  Apply(pltMomCurv, {"Moment vs Curvature", "Axial Load ", "Curvature (rad)", "", "Moment", "", false, true});
  // Like the four stiffness graphs below it, the interaction diagram starts without a legend.
  Apply(pltInter, {"Interaction Diagram", "Curve #", "Bending Moment", "", "Axial Load", "", false, false});
  Apply(pltPY, {"p-y Curves", "Depth", "y", "L", "p", "F/L", false, true});
  Apply(pltDef, {"Deflection vs Depth", "Load #", "Deflection", "L", "Depth", "", true, true});
  Apply(pltMom, {"Moment Depth", "Load #", "Bending Moment", "", "Depth", "", true, true});
  Apply(pltShear, {"Shear vs Depth", "Load #", "Shear", "", "Depth", "", true, true});
  Apply(pltSoil, {"Soil Reaction vs Depth", "Load #", "Reaction", "F", "Depth", "", true, true});
  Apply(pltLM, {"Load vs Max Bending Moment", "Curve #", "Max Bending Moment", "", "Lateral Load", "", false, true});
  Apply(pltLD, {"Load vs Top Deflection", "Curve #", "Distributed load", "F/L", "Depth", "", true, true});
  // Its curves are named by axial load, while the other stiffness graphs use a curve number.
  Apply(pltPtKyy,
        {"Lateral Load vs K22", "Axial Load", "Lateral Load", "F", "Foundation Stiffness, K22", "F/L", false, false});
  Apply(pltPtK12,
        {"Lateral Load vs K23", "Curve #", "lateral Load", "F", "Foundation Stiffness, K23", "F/L", false, false});
  Apply(pltMtK21, {"Bending Moment vs K32", "Curve #", "Bending Moment", "L-F", "Foundation Stiffness, K32", "L-F/Rad.",
                   false, false});
  Apply(pltMtK22, {"Bending Moment vs K33", "Curve #", "Bending Moment", "L-F", "Foundation Stiffness, K33", "L-F/Rad.",
                   false, false});
  Apply(pltYL,
        {"Pile Length vs Top Deflection", "Curve #", "Pile Length", "L", "Pile-Head Deflection", "L", false, true});
  Apply(pltDMS, {"Deflection, Moment, Shear vs Depth", "Curve #", "Deflection", "L", "Depth", "", true, true});
  // Named as its Graphics item, so that its window has a caption too.
  Apply(PltCombine, {"Earth Pressure Combined", "Curve #", "", "F/L", "Depth", "L2", true, true});
}

// The position in this list is the index into CurveSettings. Adding a graph means changing
// kGraphCount, this list and the constructor together.
std::array<TGraphPlot*, TMainGraphs::kGraphCount> TMainGraphs::All() {
  return {&pltMomEi, &pltMomCurv, &pltInter, &pltPY,    &pltDef,   &pltMom, &pltShear, &pltSoil,   &pltLM,
          &pltLD,    &pltPtKyy,   &pltPtK12, &pltMtK21, &pltMtK22, &pltYL,  &pltDMS,   &PltCombine};
}

}  // namespace app
