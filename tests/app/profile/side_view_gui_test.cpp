// The profile view as a window: one instance, rebuilt on activation and on
// project changes, the depth readout, a render and printing.

#include "app/profile/widgets/side_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <cerrno>
#include <cstring>

#include "platform/widgets/ansi.h"
#include "platform/widgets/mdi_child.h"
#include "platform/widgets/print_dialog.h"
#include "project/program_data.h"
#include "support/fixtures.h"
#include "support/gui_steps.h"
#include "support/scripted_prompt.h"

using app::DlgSideView;
using app::ShowSideView;
using app::TDlgSideView;

namespace {

// Prints to a PDF file in place of the print dialog and notes the job.
class PdfChooser final : public platform::PrinterChooser {
 public:
  PdfChooser() { platform::SetPrinterChooser(this); }
  ~PdfChooser() override { platform::SetPrinterChooser(nullptr); }

  bool Choose(QPrinter& printer, QWidget*) override {
    ++asked;
    title = printer.docName();
    orientation = printer.pageLayout().orientation();
    if (fileName.empty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(fileName));
    return true;
  }

  std::string fileName;  // empty: the user cancels
  int asked = 0;
  QString title;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

class SideViewTest : public ::testing::Test {
 protected:
  SideViewTest() {
    area.resize(900, 700);
    area.show();
    platform::SetMdiArea(&area);
    // The main window's router, reduced to the activation hook.
    QObject::connect(&area, &QMdiArea::subWindowActivated, [](QMdiSubWindow* window) {
      if (platform::MdiChild* child = platform::MdiChildOf(window)) child->FormActivate();
    });
    NewProject();
  }

  ~SideViewTest() override {
    EXPECT_EQ(prompt.unexpected, 0);
    area.closeAllSubWindows();
    testsupport::Settle();
    platform::SetMdiArea(nullptr);
  }

  static void ExampleWall() {
    ProgramData->Increments = 40;
    ProgramData->IncrementLength = 12.0L;
    ProgramData->FreeHeight = 240.0L;
  }

  // The open view with a client area of width by height.
  static TDlgSideView& OpenView(int width = 400, int height = 300) {
    ShowSideView();
    TDlgSideView* view = DlgSideView();
    view->parentWidget()->resize(view->parentWidget()->size() - view->size() + QSize(width, height));
    EXPECT_EQ(view->size(), QSize(width, height));
    return *view;
  }

  static void MoveMouse(QWidget& widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
  }

  QMdiArea area;
  testsupport::ScriptedPrompter prompt;
  PdfChooser printer;
  testsupport::TempDir dir;
};

TEST_F(SideViewTest, OneViewOpensAsTheActiveChildWithItsCaptionAndControls) {
  ShowSideView();
  TDlgSideView* view = DlgSideView();
  ASSERT_NE(view, nullptr);
  ShowSideView();
  EXPECT_EQ(DlgSideView(), view);
  EXPECT_EQ(area.subWindowList().size(), 1);
  EXPECT_EQ(area.activeSubWindow()->widget(), view);
  EXPECT_EQ(view->windowTitle(), "Side View");
  // Not shrunk to what its label and button need.
  EXPECT_EQ(view->size(), view->sizeHint());
  EXPECT_GE(view->width(), 640);
  EXPECT_EQ(view->Label1->text(), "Wall Profile");
  EXPECT_EQ(view->Button1->text(), "Print");

  area.activeSubWindow()->close();
  testsupport::Settle();
  EXPECT_EQ(DlgSideView(), nullptr);
}

TEST_F(SideViewTest, EveryActivationRebuildsAlsoAfterNothingWasToBeDrawn) {
  TDlgSideView& view = OpenView();
  EXPECT_TRUE(view.Geometry().IsViewEmpty());
  MoveMouse(view, {200, 150});
  EXPECT_EQ(view.windowTitle(), "Side View");

  ExampleWall();
  view.FormActivate();
  EXPECT_FALSE(view.Geometry().IsViewEmpty());
  EXPECT_NEAR(static_cast<double>(view.Geometry().WorldBottom), 554.4, 1e-12);
  // Fitted to the 400 x 300 client area.
  EXPECT_NEAR(static_cast<double>(view.Geometry().ViewRight), 369.6, 1e-9);
}

TEST_F(SideViewTest, TheCaptionReadsTheDepthAtThePointer) {
  ExampleWall();
  TDlgSideView& view = OpenView();
  MoveMouse(view, {200, 26});  // level with the bar's top edge
  EXPECT_EQ(view.windowTitle(), "  Depth: 0.0");
  MoveMouse(view, {10, 300});
  EXPECT_EQ(view.windowTitle(), "  Depth: 506.4");
}

TEST_F(SideViewTest, AUnitSwitchRebuildsTheOpenView) {
  ExampleWall();
  TDlgSideView& view = OpenView();
  ProgramData->SetUnits(2);
  EXPECT_NEAR(static_cast<double>(view.Geometry().WorldBottom), 554.4 * 0.0254, 1e-9);
}

// A wall too long to hold: the message, and the window closes once the
// activation has returned.
TEST_F(SideViewTest, AWallThatCannotBeBuiltIsReportedAndTheViewCloses) {
  ProgramData->Increments = 300;
  ProgramData->IncrementLength = 1e4930L;
  ShowSideView();
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"Floating point overflow"});
  EXPECT_NE(DlgSideView(), nullptr);
  testsupport::Settle();
  EXPECT_EQ(DlgSideView(), nullptr);
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(SideViewTest, TheWindowPaintsTheWallOnItsBackground) {
  ExampleWall();
  TDlgSideView& view = OpenView();
  QImage image(view.size(), QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);  // 96 pixels per inch
  image.setDotsPerMeterY(3780);
  image.fill(Qt::red);
  view.render(&image);
  const QRgb wall = view.palette().color(QPalette::Text).rgb();
  const QRgb background = view.palette().color(QPalette::Base).rgb();
  EXPECT_EQ(image.pixel(200, 150), wall);  // inside the bar
  EXPECT_EQ(image.pixel(100, 100), background);
  EXPECT_EQ(image.pixel(300, 60), background);
  EXPECT_EQ(image.pixel(300, 156), wall);  // the excavation line
}

TEST_F(SideViewTest, PrintingWritesOneLandscapePageTitledForTheJob) {
  ExampleWall();
  ProgramData->ApplyLateralSprings = true;
  TDlgSideView& view = OpenView();
  printer.fileName = dir.File("profile.pdf");
  view.Button1->click();
  EXPECT_EQ(printer.asked, 1);
  EXPECT_EQ(printer.title, "Soil-Pile Profile");
  EXPECT_EQ(printer.orientation, QPageLayout::Landscape);
  const std::string pdf = testsupport::ReadBytes(printer.fileName);
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(SideViewTest, AFileThatCannotBeWrittenIsReportedAndACancelPrintsNothing) {
  ExampleWall();
  TDlgSideView& view = OpenView();
  view.Button1->click();
  EXPECT_EQ(printer.asked, 1);
  EXPECT_TRUE(prompt.shown.empty());

  printer.fileName = dir.File("missing-folder/profile.pdf");
  view.Button1->click();
  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{"The file " + printer.fileName + " cannot be written.\r" + std::strerror(ENOENT)});
}

// The page variant drawn into an image standing for a page: the heavy wall
// lands in the middle of the page's width.
TEST_F(SideViewTest, ThePageVariantFillsThePage) {
  ExampleWall();
  TDlgSideView& view = OpenView();
  QImage page(1100, 850, QImage::Format_RGB32);
  page.setDotsPerMeterX(3780);
  page.setDotsPerMeterY(3780);
  page.fill(Qt::white);
  QPainter painter(&page);
  view.Draw2(painter, page.width(), page.height());
  painter.end();
  const int wallTop = qRound(0.8 * 850 * 48 / 554.4 + 85);
  EXPECT_EQ(page.pixel(550, wallTop + 100), QColor(Qt::black).rgb());
  EXPECT_EQ(page.pixel(550, 20), QColor(Qt::white).rgb());       // above the drawing's 80 per cent
  EXPECT_EQ(page.pixel(300, wallTop), QColor(Qt::black).rgb());  // the backfill ground line, 12 pixels wide
  EXPECT_EQ(page.pixel(50, wallTop), QColor(Qt::white).rgb());   // which starts a tenth in
}

}  // namespace
