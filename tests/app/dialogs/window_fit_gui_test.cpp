// Every dialog and window opens at least as large as its controls need, at
// the default font, and a child window of the main window stays inside the
// main window's area, also after it has grown.

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <functional>
#include <memory>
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
#include "app/shell/commands.h"
#include "dialog_fixture.h"
#include "gridtable/grid_table.h"
#include "gridtable/widgets/table_form.h"
#include "plot/widgets/active_lines_dialog.h"
#include "plot/widgets/graph_caption_dialog.h"
#include "plot/widgets/line_names_dialog.h"
#include "plot/widgets/save_attributes_dialog.h"
#include "project/project_tables.h"
#include "project/widgets/stage_dialog.h"
#include "support/gui_steps.h"

namespace {

std::string Name(const QWidget* control) {
  std::string name = control->metaObject()->className();
  if (!control->objectName().isEmpty()) name += " " + control->objectName().toStdString();
  if (const auto* button = qobject_cast<const QAbstractButton*>(control))
    name += " \"" + button->text().toStdString() + "\"";
  return name;
}

std::string SizeText(const QSize& size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

// Scrolled into view or out of it, not cut.
bool Scrolls(const QWidget* control) {
  for (const QWidget* w = control->parentWidget(); w != nullptr; w = w->parentWidget())
    if (const auto* scroller = qobject_cast<const QAbstractScrollArea*>(w->parentWidget()))
      if (scroller->viewport() == w) return true;
  return false;
}

// Every shown control of window that is smaller than the least it needs, or
// that reaches out of the control holding it; the window itself counts too.
std::string Cut(const QWidget* window) {
  std::ostringstream out;
  const auto check = [&out](const QWidget* control) {
    const QSize least = control->minimumSizeHint().boundedTo(control->maximumSize());
    if (least.isValid() && (control->width() < least.width() || control->height() < least.height()))
      out << "\n  " << Name(control) << " is " << SizeText(control->size()) << ", needs " << SizeText(least);
    const QWidget* holder = control->parentWidget();
    if (!control->isWindow() && holder != nullptr && !holder->rect().contains(control->geometry()))
      out << "\n  " << Name(control) << " reaches out of " << Name(holder);
  };
  check(window);
  for (const QWidget* control : window->findChildren<QWidget*>())
    if (control->isVisibleTo(window) && !control->isWindow() && !Scrolls(control)) check(control);
  return out.str();
}

}  // namespace

class WindowFitTest : public DialogTest {
 protected:
  WindowFitTest() {
    // The main window as the program opens it on a screen of 1280 by 1024.
    form->resize(1024, 819);
    testsupport::Settle();
  }

  QAction* Item(app::TCommand command) const { return form->Action(command); }

  // The child window's frame lies inside the area that shows it, as far as
  // it fits: a larger one begins at the area's top left corner, and the
  // area's scroll bars reach the rest.
  void ExpectInsideArea(QWidget* window) const {
    const QRect frame = Frame(window)->geometry();
    const QRect room = form->MdiArea()->viewport()->rect();
    EXPECT_TRUE(room.contains(frame.topLeft()) && (frame & room).size() == frame.size().boundedTo(room.size()))
        << "frame " << SizeText(frame.size()) << " at " << frame.x() << "," << frame.y() << " in "
        << SizeText(room.size());
  }

  void ExpectFits(QWidget* window) const {
    EXPECT_EQ(Cut(window), "");
    if (Frame(window) != nullptr) ExpectInsideArea(window);
  }

  static TTableForm* TableWindow(TGridTable& table) { return dynamic_cast<TTableForm*>(table.TableForm()); }

  std::vector<std::string> names{"Deflection", "Moment", "Shear"};
  std::vector<std::string> flags{" yes : ", " no  : ", " yes : "};
};

TEST_F(WindowFitTest, InputDialogsAndTheProfileWindow) {
  ProgramData->ApplyLateralSprings = true;
  ProgramData->ApplyConcentratedLoads = true;
  ProgramData->ApplySurcharge = true;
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
      {"wall profile",
       [this] {
         app::ShowSideView();
         return Active();
       }},
  };
  // The main window as the program opens it on a screen of 1280 by 1024
  // and on one of 1024 by 768, where the larger dialogs do not fit.
  for (const QSize mainWindow : {QSize(1024, 819), QSize(819, 614)}) {
    form->resize(mainWindow);
    testsupport::Settle();
    for (const auto& [what, show] : dialogs) {
      SCOPED_TRACE(std::string(what) + " in a main window of " + SizeText(mainWindow));
      QWidget* dialog = show();
      testsupport::Settle();
      ExpectFits(dialog);
      Item(app::TCommand::SIUnits)->trigger();
      testsupport::Settle();
      ExpectFits(dialog);
      Item(app::TCommand::EnglishUnits)->trigger();
      EXPECT_TRUE(Close(dialog));
    }
  }
}

// Each table window the user opens, when it opens, after the switch to SI
// units (longer unit names widen the columns) and after rows are added; it
// may stand against the area's edges when it grows.
TEST_F(WindowFitTest, TableWindows) {
  TProjectTables& tables = ProjectTables();
  for (TGridTable* table : {&tables.PileSect, &tables.SoilLayer, &tables.SoilStrength, &tables.PYMod, &tables.PYCurves,
                            &tables.DistLoad, &tables.BoundCond, &tables.LongDist, &tables.NewSoil, &tables.LongSoil,
                            &tables.SurchargeTable, &tables.MEICurves}) {
    SCOPED_TRACE(table->Caption());
    table->Show();
    testsupport::Settle();
    TTableForm* window = TableWindow(*table);
    ASSERT_NE(window, nullptr);
    ExpectFits(window);
    // Where the user may have put it: against the area's right and bottom edges.
    QMdiSubWindow* frame = Frame(window);
    const QSize room = form->MdiArea()->viewport()->size();
    frame->move(room.width() - frame->width(), room.height() - frame->height());
    Item(app::TCommand::SIUnits)->trigger();
    testsupport::Settle();
    ExpectFits(window);
    for (int i = 0; i < 12 && window->BtnAdd()->isEnabled(); ++i) window->BtnAdd()->click();
    testsupport::Settle();
    ExpectFits(window);
    Item(app::TCommand::EnglishUnits)->trigger();
    table->Hide();
    testsupport::Settle();
  }
}

// The way the user meets it: the surcharge table opened from its dialog,
// beside the dialog, then the switch to SI units.
TEST_F(WindowFitTest, SurchargeLoadsOpenedFromItsDialogStayInsideAfterTheSwitchToSI) {
  ProgramData->ApplySurcharge = true;
  app::TDlgRebar* dialog = app::ShowSurchargeDialog();
  testsupport::Settle();
  dialog->btnSurcharge->click();
  testsupport::Settle();
  TTableForm* window = TableWindow(ProjectTables().SurchargeTable);
  ASSERT_NE(window, nullptr);
  ExpectFits(window);
  Item(app::TCommand::SIUnits)->trigger();
  testsupport::Settle();
  ExpectFits(window);
}

// The windows of their own, at the default font and at a larger one (a
// screen of more dots per inch, or a user's choice).
TEST_F(WindowFitTest, WindowsOfTheirOwn) {
  ProgramData->FileName = dir.File("wall.kv4d");
  const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> windows[] = {
      {"active curves", [this] { return std::make_unique<TfrmActiveLines>(names, flags); }},
      {"legend", [this] { return std::make_unique<TfrmLineNames>(names); }},
      {"graph caption", [] { return std::make_unique<TfrmGraphCaption>("Deflection", true); }},
      {"save attributes", [] { return std::make_unique<TdlgFormat>(); }},
      {"stages", [this] { return std::make_unique<TDlgStaged>(form.get()); }},
      {"about",
       [] {
         auto box = std::make_unique<app::TAboutBox>();
         box->SetHostLookup({[] { return app::TIpAddresses{}; }, [] { return app::TIpAddresses{}; }});
         return box;
       }},
  };
  const QFont normal = QApplication::font();
  for (const double scale : {1.0, 1.5, 2.0}) {
    QFont font = normal;
    font.setPointSizeF(normal.pointSizeF() * scale);
    QApplication::setFont(font);
    for (const auto& [what, make] : windows) {
      SCOPED_TRACE(std::string(what) + " at " + QString::number(scale).toStdString() + " times the default font");
      const std::unique_ptr<QWidget> window = make();
      window->show();
      testsupport::Settle();
      EXPECT_EQ(Cut(window.get()), "");
    }
  }
  QApplication::setFont(normal);
}
