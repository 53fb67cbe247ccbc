/*
 * Builds the graph window's Plot menu from a command set. Each of the three submenus gets its
 * value commands with a separator after the first one. The top menu then gets its fixed entries
 * and a closing separator. Finally the named actions and the marker radio group are fetched from
 * the same set and handed back, so the window can check or enable them later.
 */
#include "plot/widgets/plot_menu.h"

#include <QMenu>
#include <span>
#include <vector>

namespace {

using P = TPlotCommand;

// The submenu's QObject parent is menu, which owns it; it appears inside the menu only when a
// later AddTo lists it.
QMenu* Submenu(QMenu* menu, const char* name, const char* caption) {
  auto* submenu = new QMenu(QString::fromLatin1(caption), menu);
  submenu->setObjectName(QString::fromLatin1(name));
  return submenu;
}

// The first entry, a separator, the others.
void AddValueEntries(const TPlotActions& actions, QMenu* menu, std::span<const TPlotCommand> commands) {
  // For example, commands A, B and C become A, separator, B, C; commands must not be empty, or
  // begin() + 1 would be past the end.
  std::vector<platform::TEntry<TPlotCommand>> entries(commands.begin(), commands.end());
  entries.insert(entries.begin() + 1, platform::kSeparator);
  actions.AddTo(menu, entries);
}

}  // namespace

TPlotMenu BuildPlotMenu(const TPlotActions& actions, QWidget* parent) {
  TPlotMenu m;
  m.PlotMenu = new QMenu(QStringLiteral("&Plot"), parent);
  m.PlotMenu->setObjectName(QStringLiteral("PlotMenu"));
  m.PlotMarkers = Submenu(m.PlotMenu, "PlotMarkers", "Show &Markers");
  AddValueEntries(actions, m.PlotMarkers, kMarkCommands);
  m.FontSize = Submenu(m.PlotMenu, "FontSize", "&Font Size");
  AddValueEntries(actions, m.FontSize, kSizeCommands);
  m.LineWidth = Submenu(m.PlotMenu, "LineWidth", "&Line Width");
  AddValueEntries(actions, m.LineWidth, kWidthCommands);
  // The three submenus come between the check entries and the caption entry, in the same order as
  // their fields in TPlotMenu.
  actions.AddTo(m.PlotMenu, {P::PlotLegend, P::PlotSoilLayer, P::ShowWallGeometry, m.PlotMarkers, m.FontSize,
                             m.LineWidth, P::PlotCaption, P::mLineName, P::ActiveGraphs, platform::kSeparator,
                             P::PlotPrint, P::PlotPage, P::PlotSave});
  // The curve items follow it.
  m.PlotMenu->addSeparator();

  // The entries are fetched by command from the same set that filled the menu, so the window can
  // update them without searching the menu.
  m.PlotLegend = actions.Action(P::PlotLegend);
  m.PlotSoilLayer = actions.Action(P::PlotSoilLayer);
  m.ShowWallGeometry = actions.Action(P::ShowWallGeometry);
  m.Marks = actions.RadioGroup(TPlotGroup::Marks);
  m.PlotCaption = actions.Action(P::PlotCaption);
  m.mLineName = actions.Action(P::mLineName);
  m.ActiveGraphs = actions.Action(P::ActiveGraphs);
  m.PlotPrint = actions.Action(P::PlotPrint);
  m.PlotPage = actions.Action(P::PlotPage);
  m.PlotSave = actions.Action(P::PlotSave);
  return m;
}
