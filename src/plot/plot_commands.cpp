/*
 * Holds one fixed row for each graph-window command, read whole through PlotCommandTable or looked
 * up by command through PlotCommandInfo. The rows come in blocks: three show toggles, the marker
 * intervals, the text sizes, the line widths, and then the dialog and output commands. In each
 * block the number column restates the caption. Marks rows hold the increment count, with 0 for
 * Never. Size rows hold the multiple of Default in tenths, such as 15 for 1.5. Width rows hold the
 * multiple itself. Only the marks rows carry the Marks group.
 */
#include "plot/plot_commands.h"

#include <cstddef>

namespace {

using P = TPlotCommand;
using G = TPlotGroup;
using K = platform::TStandardKey;

// Indexed by TPlotCommand.
constexpr std::array<TPlotCommandInfo, kPlotCommandCount> kPlotCommands{{
    {P::PlotLegend, "PlotLegend", "Show &Legend", "", false, true, G::None, 0, K::None, ""},
    {P::PlotSoilLayer, "PlotSoilLayer", "Show &Soil Layer", "", false, true, G::None, 0, K::None, ""},
    {P::ShowWallGeometry, "ShowWallGeometry", "Show &Wall Geometry", "", false, true, G::None, 0, K::None, ""},

    {P::Mark0, "Mark0", "&Never", "", false, true, G::Marks, 0, K::None, ""},
    {P::Mark1, "Mark1", "Every &Increment", "", false, true, G::Marks, 1, K::None, ""},
    {P::Mark2, "Mark2", "Every &2 Increments", "", false, true, G::Marks, 2, K::None, ""},
    {P::Mark3, "Mark3", "Every &3 Incrments", "", false, true, G::Marks, 3, K::None, ""},
    {P::Mark5, "Mark5", "Every &5 Increments", "", false, true, G::Marks, 5, K::None, ""},
    {P::Mark10, "Mark10", "Every &10 Incements", "", false, true, G::Marks, 10, K::None, ""},

    {P::DefaultSize, "DefaultSize", "&Default", "", false, false, G::None, 10, K::None, ""},
    {P::Size15, "Size15", "1.5 * Default", "", false, false, G::None, 15, K::None, ""},
    {P::Size2, "Size2", "2 * Default", "", false, false, G::None, 20, K::None, ""},
    {P::Size25, "Size25", "2.5 * Default", "", false, false, G::None, 25, K::None, ""},
    {P::Size3, "Size3", "3 * Default", "", false, false, G::None, 30, K::None, ""},
    {P::Size4, "Size4", "4 * Default", "", false, false, G::None, 40, K::None, ""},

    {P::DefaultWidth, "DefaultWidth", "&Default", "", false, false, G::None, 1, K::None, ""},
    {P::Width2, "Width2", "2 * Default", "", false, false, G::None, 2, K::None, ""},
    {P::Width4, "Width4", "4 * Default", "", false, false, G::None, 4, K::None, ""},
    {P::Width6, "Width6", "6 * Default", "", false, false, G::None, 6, K::None, ""},
    {P::Width10, "Width10", "10 * Default", "", false, false, G::None, 10, K::None, ""},

    {P::PlotCaption, "PlotCaption", "&Graph Title", "", false, false, G::None, 0, K::None, ""},
    {P::mLineName, "mLineName", "&Edit Legend", "", false, false, G::None, 0, K::None, ""},
    {P::ActiveGraphs, "ActiveGraphs", "&Active Curves", "", false, false, G::None, 0, K::None, ""},
    {P::PlotPrint, "PlotPrint", "&Print...", "", false, false, G::None, 0, K::None, ""},
    {P::PlotPage, "PlotPage", "P&age Setup", "", false, false, G::None, 0, K::None, ""},
    {P::PlotSave, "PlotSave", "&Save To Disk...", "", false, false, G::None, 0, K::None, ""},
}};
// This is checked at compile time, so a reordered or missing row stops the build instead of making
// PlotCommandInfo return the wrong row.
static_assert(platform::InCommandOrder(kPlotCommands), "a row out of place or missing");

}  // namespace

// Returns the whole table, in command order.
const std::array<TPlotCommandInfo, kPlotCommandCount>& PlotCommandTable() { return kPlotCommands; }

// The row is found by position, not by search: the command's enum value is its row index, which
// the static_assert above keeps true.
const TPlotCommandInfo& PlotCommandInfo(TPlotCommand command) {
  return kPlotCommands[static_cast<std::size_t>(command)];
}
