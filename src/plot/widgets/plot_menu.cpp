#include "plot/widgets/plot_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <initializer_list>

namespace plotwidgets {
namespace {

struct TValueEntry {
  const char* Caption;
  int Value;
};

// The first entry, a separator, the others.
void AddValueEntries(QMenu* menu, std::initializer_list<TValueEntry> entries, QActionGroup* group) {
  for (const TValueEntry& entry : entries) {
    QAction* item = menu->addAction(QString::fromLatin1(entry.Caption));
    item->setData(entry.Value);
    if (group) {
      item->setCheckable(true);
      group->addAction(item);
    }
    if (menu->actions().size() == 1) menu->addSeparator();
  }
}

QAction* AddItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(QString::fromLatin1(caption));
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

QMenu* AddSubmenu(QMenu* menu, const char* name, const char* caption) {
  QMenu* submenu = menu->addMenu(QString::fromLatin1(caption));
  submenu->setObjectName(QString::fromLatin1(name));
  return submenu;
}

}  // namespace

TPlotMenu BuildPlotMenu(QWidget* parent) {
  TPlotMenu m;
  m.PlotMenu = new QMenu(QStringLiteral("&Plot"), parent);
  m.PlotMenu->setObjectName(QStringLiteral("PlotMenu"));
  QMenu* menu = m.PlotMenu;
  m.PlotLegend = AddItem(menu, "PlotLegend", "Show &Legend");
  m.PlotSoilLayer = AddItem(menu, "PlotSoilLayer", "Show &Soil Layer");
  m.ShowWallGeometry = AddItem(menu, "ShowWallGeometry", "Show &Wall Geometry");
  for (QAction* item : {m.PlotLegend, m.PlotSoilLayer, m.ShowWallGeometry}) item->setCheckable(true);
  m.PlotMarkers = AddSubmenu(menu, "PlotMarkers", "Show &Markers");
  m.Marks = new QActionGroup(m.PlotMarkers);
  m.Marks->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  AddValueEntries(m.PlotMarkers,
                  {{"&Never", 0},
                   {"Every &Increment", 1},
                   {"Every &2 Increments", 2},
                   {"Every &3 Incrments", 3},
                   {"Every &5 Increments", 5},
                   {"Every &10 Incements", 10}},
                  m.Marks);
  m.FontSize = AddSubmenu(menu, "FontSize", "&Font Size");
  AddValueEntries(m.FontSize,
                  {{"&Default", 10},
                   {"1.5 * Default", 15},
                   {"2 * Default", 20},
                   {"2.5 * Default", 25},
                   {"3 * Default", 30},
                   {"4 * Default", 40}},
                  nullptr);
  m.LineWidth = AddSubmenu(menu, "LineWidth", "&Line Width");
  AddValueEntries(m.LineWidth,
                  {{"&Default", 1}, {"2 * Default", 2}, {"4 * Default", 4}, {"6 * Default", 6}, {"10 * Default", 10}},
                  nullptr);
  m.PlotCaption = AddItem(menu, "PlotCaption", "&Graph Title");
  m.mLineName = AddItem(menu, "mLineName", "&Edit Legend");
  m.ActiveGraphs = AddItem(menu, "ActiveGraphs", "&Active Curves");
  menu->addSeparator();
  // Print and page set-up stay enabled: the print dialog can always print
  // to a PDF file, with or without a printer.
  m.PlotPrint = AddItem(menu, "PlotPrint", "&Print...");
  m.PlotPage = AddItem(menu, "PlotPage", "P&age Setup");
  m.PlotSave = AddItem(menu, "PlotSave", "&Save To Disk...");
  menu->addSeparator();
  return m;
}

}  // namespace plotwidgets
