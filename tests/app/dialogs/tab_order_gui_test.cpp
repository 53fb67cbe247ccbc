// Tab goes round every dialog and window in the order the screen shows its
// controls: along a row from left to right, down a column from top to
// bottom; Backtab goes the same round backwards.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialogs/widgets/analysis_dialog.h"
#include "app/dialogs/widgets/input_dialogs.h"
#include "app/dialogs/widgets/material_dialog.h"
#include "app/dialogs/widgets/option_table_dialog.h"
#include "app/dialogs/widgets/surcharge_dialog.h"
#include "app/dialogs/widgets/title_dialog.h"
#include "app/dialogs/widgets/wall_configuration_dialog.h"
#include "app/dialogs/widgets/wall_properties_dialog.h"
#include "app/help/widgets/about_box.h"
#include "app/profile/widgets/side_view.h"
#include "dialog_fixture.h"
#include "gridtable/grid_table.h"
#include "plot/widgets/active_lines_dialog.h"
#include "plot/widgets/graph_caption_dialog.h"
#include "plot/widgets/line_names_dialog.h"
#include "plot/widgets/save_attributes_dialog.h"
#include "project/project_tables.h"
#include "project/stage_count.h"
#include "project/widgets/stage_dialog.h"
#include "support/gui_steps.h"

namespace {

QRect Place(const QWidget* control, const QWidget* window) {
  return {control->mapTo(window, QPoint(0, 0)), control->size()};
}

// The screen puts a before b: in one row (their heights overlap by half the
// lower one's at least) a lies left of b; in one column a lies above b.
// Controls apart both ways, or over one another, come in either order.
bool Precedes(const QRect& a, const QRect& b) {
  const int rowOverlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
  const int columnOverlap = std::min(a.right(), b.right()) - std::max(a.left(), b.left()) + 1;
  const bool sameRow = 2 * rowOverlap >= std::min(a.height(), b.height());
  const bool sameColumn = 2 * columnOverlap >= std::min(a.width(), b.width());
  if (sameRow == sameColumn) return false;
  return sameRow ? a.center().x() < b.center().x() : a.center().y() < b.center().y();
}

bool TakesTab(const QWidget* control, const QWidget* window) {
  return control->isVisibleTo(window) && control->isEnabled() &&
         (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && control->focusProxy() == nullptr;
}

// The control of window that the focus stands in: the outermost one that
// takes Tab (a grid, not the editor in its cell). Outside window: itself.
QWidget* StopOf(QWidget* focused, const QWidget* window) {
  QWidget* stop = focused;
  for (QWidget* w = focused; w != nullptr; w = w->parentWidget()) {
    if (w == window) return stop;
    if (TakesTab(w, window)) stop = w;
  }
  return focused;
}

// Every control of window that Tab stops at, as the focus policies stand
// (of a group of radio items only the one last chosen takes Tab).
std::vector<QWidget*> Stops(QWidget* window) {
  std::vector<QWidget*> stops;
  for (QWidget* control : window->findChildren<QWidget*>())
    if (TakesTab(control, window) && StopOf(control, window) == control) stops.push_back(control);
  return stops;
}

std::string Name(const QWidget* control) {
  if (control == nullptr) return "nothing";
  std::string name = control->metaObject()->className();
  if (!control->objectName().isEmpty()) name += " " + control->objectName().toStdString();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control))
    name += " \"" + button->text().toStdString() + "\"";
  return name;
}

std::string Names(const std::vector<QWidget*>& controls) {
  std::ostringstream out;
  for (const QWidget* control : controls) out << "\n  " << Name(control);
  return out.str();
}

// The stops in turn from first, one key at a time, until it comes round. A
// control other than first may take a key itself (a label steps through
// its links).
std::vector<QWidget*> Round(QWidget* window, QWidget* first, Qt::Key key) {
  first->setFocus(key == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  std::vector<QWidget*> round{first};
  for (int i = 0; i < 100; ++i) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) break;
    QTest::keyClick(focused, key);
    QWidget* stop = StopOf(QApplication::focusWidget(), window);
    if (stop == first) return round;
    if (stop == round.back()) continue;
    round.push_back(stop);
    if (std::count(round.begin(), round.end(), stop) > 1) break;
  }
  ADD_FAILURE() << "the focus never came back to " << Name(first) << ":" << Names(round);
  return round;
}

// Some start of round has no stop come after one the screen puts after it.
bool InScreenOrder(const std::vector<QWidget*>& round, const QWidget* window) {
  for (std::size_t start = 0; start < round.size(); ++start) {
    std::vector<QWidget*> turned(round.begin() + static_cast<std::ptrdiff_t>(start), round.end());
    turned.insert(turned.end(), round.begin(), round.begin() + static_cast<std::ptrdiff_t>(start));
    bool ordered = true;
    for (std::size_t i = 0; i < turned.size() && ordered; ++i)
      for (std::size_t j = i + 1; j < turned.size() && ordered; ++j)
        ordered = !Precedes(Place(turned[j], window), Place(turned[i], window));
    if (ordered) return true;
  }
  return false;
}

}  // namespace

class TabOrderTest : public DialogTest {
 protected:
  // Walks Tab and Backtab round window.
  static void CheckRound(QWidget* window) {
    std::vector<QWidget*> stops = Stops(window);
    ASSERT_FALSE(stops.empty());
    const auto field =
        std::find_if(stops.begin(), stops.end(), [](const QWidget* stop) { return !stop->inherits("QLabel"); });
    std::vector<QWidget*> round = Round(window, field != stops.end() ? *field : stops.front(), Qt::Key_Tab);
    // Focusing a radio item takes Tab from the others of its group.
    stops = Stops(window);
    std::vector<QWidget*> visited = round;
    std::sort(visited.begin(), visited.end());
    std::sort(stops.begin(), stops.end());
    EXPECT_EQ(visited, stops) << "went round:" << Names(round) << "\nstops:" << Names(stops);
    EXPECT_TRUE(InScreenOrder(round, window)) << "out of the screen's order:" << Names(round);
    std::vector<QWidget*> back = Round(window, round.front(), Qt::Key_Backtab);
    std::reverse(back.begin() + 1, back.end());
    EXPECT_EQ(back, round) << "Backtab went:" << Names(back);
  }

  // A window of its own, shown and active.
  template <class TWindow>
  static void CheckOwnWindow(TWindow& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    CheckRound(&window);
  }

  std::vector<std::string> names{"Deflection", "Moment", "Shear"};
  std::vector<std::string> flags{"1", "0", "1"};
};

TEST_F(TabOrderTest, InputDialogs) {
  ProgramData->ApplyLateralSprings = true;
  ProgramData->ApplyConcentratedLoads = true;
  ProgramData->ApplySurcharge = true;
  ProgramData->AnalysisType = 2;
  ProgramData->SectionType = 3;
  std::string editor = "/usr/bin/vi";
  const std::pair<const char*, std::function<QWidget*()>> dialogs[] = {
      {"title", [] { return app::ShowTitleDialog(); }},
      {"control options",
       [&editor] {
         return app::ShowOptionsDialog(
             {[&editor] { return editor; }, [&editor](const std::string& path) { editor = path; }});
       }},
      {"wall properties", [] { return app::ShowWallPropertiesDialog(); }},
      {"wall configuration", [] { return app::ShowWallConfigurationDialog(); }},
      {"additional surcharge", [] { return app::ShowSurchargeDialog(); }},
      {"springs", [] { return app::ShowSpringDialog(); }},
      {"concentrated loads", [] { return app::ShowConcentratedLoadsDialog(); }},
      {"analysis type", [] { return app::ShowAnalysisTypeDialog(); }},
      {"material", [] { return app::ShowMaterialDialog(); }},
  };
  for (const auto& [what, show] : dialogs) {
    SCOPED_TRACE(what);
    QWidget* dialog = show();
    CheckRound(dialog);
    EXPECT_TRUE(Close(dialog));
  }
}

TEST_F(TabOrderTest, TableWindows) {
  TProjectTables& tables = ProjectTables();
  for (TGridTable* table : {&tables.PileSect, &tables.BoundCond, &tables.NewSoil, &tables.SurchargeTable}) {
    SCOPED_TRACE(table->Caption());
    table->Show();
    CheckRound(Active());
    table->Hide();
    testsupport::Settle();
  }
}

TEST_F(TabOrderTest, StageAndProfileWindows) {
  ProgramData->FileName = dir.File("wall.kv4d");
  ApplyStageCount(2);  // the count and its arrows enabled
  ShowStagedDialog(form.get(), false);
  {
    SCOPED_TRACE("stages");
    CheckOwnWindow(*StagedDialog());
    delete StagedDialog();
  }
  QApplication::setActiveWindow(form.get());
  app::ShowSideView();
  SCOPED_TRACE("wall profile");
  CheckRound(Active());
}

TEST_F(TabOrderTest, GraphAndAboutWindows) {
  {
    SCOPED_TRACE("active curves");
    TfrmActiveLines window(names, flags);
    CheckOwnWindow(window);
  }
  {
    SCOPED_TRACE("legend");
    TfrmLineNames window(names);
    CheckOwnWindow(window);
  }
  {
    SCOPED_TRACE("graph caption");
    TfrmGraphCaption window("Deflection", true);
    CheckOwnWindow(window);
  }
  {
    SCOPED_TRACE("save attributes");
    TdlgFormat window;
    CheckOwnWindow(window);
  }
  {
    SCOPED_TRACE("about");
    app::TAboutBox window;
    window.SetHostLookup({[] { return app::TIpAddresses{}; }, [] { return app::TIpAddresses{}; }});
    CheckOwnWindow(window);
  }
}
