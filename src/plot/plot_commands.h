#pragma once
// Every command of the graph window's "&Plot" menu, each named after its
// item, with what its one action is made from. The value entries of the
// Show Markers, Font Size and Line Width sub-menus carry their value as
// the tag; the items of the listed curves follow the table's items.

#include <array>

#include "platform/command_table.h"

// clang-format off
enum class TPlotCommand {
  PlotLegend, PlotSoilLayer, ShowWallGeometry,
  // Show Markers
  Mark0, Mark1, Mark2, Mark3, Mark5, Mark10,
  // Font Size
  DefaultSize, Size15, Size2, Size25, Size3, Size4,
  // Line Width
  DefaultWidth, Width2, Width4, Width6, Width10,
  PlotCaption, mLineName, ActiveGraphs, PlotPrint, PlotPage, PlotSave,
};
// clang-format on

inline constexpr int kPlotCommandCount = static_cast<int>(TPlotCommand::PlotSave) + 1;

// None first: it stands for no group.
enum class TPlotGroup { None, Marks };

using TPlotCommandInfo = platform::TCommandRow<TPlotCommand, TPlotGroup>;

const std::array<TPlotCommandInfo, kPlotCommandCount>& PlotCommandTable();
const TPlotCommandInfo& PlotCommandInfo(TPlotCommand command);

// The value entries of each sub-menu, in the order shown.
inline constexpr std::array kMarkCommands{TPlotCommand::Mark0, TPlotCommand::Mark1, TPlotCommand::Mark2,
                                          TPlotCommand::Mark3, TPlotCommand::Mark5, TPlotCommand::Mark10};
inline constexpr std::array kSizeCommands{TPlotCommand::DefaultSize, TPlotCommand::Size15, TPlotCommand::Size2,
                                          TPlotCommand::Size25,      TPlotCommand::Size3,  TPlotCommand::Size4};
inline constexpr std::array kWidthCommands{TPlotCommand::DefaultWidth, TPlotCommand::Width2, TPlotCommand::Width4,
                                           TPlotCommand::Width6, TPlotCommand::Width10};
