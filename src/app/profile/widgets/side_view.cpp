/*
 * Hosts the profile drawing in an MDI child window. FormActivate rebuilds the geometry from the
 * project, and FormResize fits it to the window. paintEvent builds the shape list afresh on each
 * paint and hands it to the shared painter. Printing reuses the same geometry with the page target
 * and black on white. The one open instance is tracked by a guarded pointer, and a project
 * subscription reruns the rebuild on each project change.
 */
#include "app/profile/widgets/side_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/profile/profile_shapes.h"
#include "app/profile/widgets/profile_painter.h"
#include "gridtable/grid_table.h"
#include "platform/guarded_call.h"
#include "platform/widgets/ansi.h"
#include "platform/widgets/print_dialog.h"
#include "platform/widgets/print_job.h"
#include "project/program_data.h"
#include "project/project_tables.h"

namespace app {

namespace {

// QPointer becomes null when the window is deleted, so DlgSideView never hands out a dangling
// pointer.
QPointer<TDlgSideView> sideView;

}  // namespace

TDlgSideView::TDlgSideView() {
  setObjectName(QStringLiteral("DlgSideView"));
  setWindowTitle(QStringLiteral("Side View"));
  // Mouse tracking delivers move events without a pressed button, so the caption follows the
  // pointer.
  setMouseTracking(true);

  Label1 = new QLabel(QStringLiteral("Wall Profile"), this);
  Button1 = new QPushButton(QStringLiteral("Print"), this);
  // Out of the way of the drawing, which keeps to the left and the top.
  auto* controls = new QHBoxLayout;
  controls->addStretch(1);
  controls->addWidget(Label1);
  controls->addWidget(Button1);
  auto* layout = new QVBoxLayout(this);
  // The stretch above the row pushes the controls to the bottom, and the stretch inside the row
  // pushes them to the right.
  layout->addStretch(1);
  layout->addLayout(controls);

  connect(Button1, &QPushButton::clicked, this, [this] { platform::GuardedCall([this] { Button1Click(); }); });
  // Units switched or another stage loaded while the view stays active.
  projectChanges_ = TProjectSubscription([this](TProjectChange) {
    FormActivate();
    update();
  });
}

QSize TDlgSideView::sizeHint() const {
  // At 144 dpi the scale is 1.5, giving 960 by 720.
  const qreal scale = logicalDpiX() / 96.0;
  return QSize(qRound(640 * scale), qRound(480 * scale));
}

void TDlgSideView::FormActivate() {
  try {
    // The row count of the pile section table is passed in; a list error from the rebuild is
    // reported as the missing-sections message.
    geometry_.Rebuild(*ProgramData, ProjectTables().PileSect.RowCount());
  } catch (const EListError&) {
    platform::Prompt().Information(kNoSectionsText);
    CloseLater();
    return;
  } catch (const EMathError& error) {
    platform::Prompt().Information(error.Message());
    CloseLater();
    return;
  }
  // This is reached only after a successful rebuild, so the fit uses the new world box.
  FormResize();
}

void TDlgSideView::FormResize() {
  geometry_.FitView(width(), height());
  update();
}

void TDlgSideView::CloseLater() {
  // A zero-delay timer runs the close once control returns to the event loop. Closing the frame,
  // when there is one, closes the whole subwindow rather than only the inner widget.
  QTimer::singleShot(0, this, [this] {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
      frame->close();
    else
      close();
  });
}

void TDlgSideView::paintEvent(QPaintEvent*) {
  // The shapes are rebuilt on every paint, so table contents are read again at each repaint.
  const auto shapes =
      BuildProfileShapes(*ProgramData, ProjectTables(), geometry_, {TProfileTarget::Screen, width(), height()});
  QPainter painter(this);
  PaintProfileShapes(painter, shapes, {palette().color(QPalette::Text), palette().color(QPalette::Base)});
}

void TDlgSideView::resizeEvent(QResizeEvent* event) {
  // The base handler runs first, then the view is refitted to the new width and height.
  QWidget::resizeEvent(event);
  FormResize();
}

void TDlgSideView::mouseMoveEvent(QMouseEvent* event) {
  platform::GuardedCall([&] {
    const QPoint at = event->position().toPoint();
    // The title changes only when a caption is produced; otherwise the last caption stays.
    if (const auto caption = DepthCaption(geometry_, *ProgramData, at.x(), at.y(), width(), height()))
      setWindowTitle(platform::FromAnsi(*caption));
  });
}

void TDlgSideView::Button1Click() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QString::fromLatin1(kProfileJobTitle));
  // A cancelled printer choice ends the click without printing.
  if (!platform::ChoosePrinter(printer, this)) return;
  platform::TPrintJob job(printer);
  Draw2(job.Painter(), job.Device().width(), job.Device().height());
  job.Finish();
}

void TDlgSideView::Draw2(QPainter& painter, int pageWidth, int pageHeight) const {
  // The page drawing takes the label's font, which PaintProfileShapes then uses for all text.
  painter.setFont(Label1->font());
  const auto shapes =
      BuildProfileShapes(*ProgramData, ProjectTables(), geometry_, {TProfileTarget::Page, pageWidth, pageHeight});
  PaintProfileShapes(painter, shapes, {Qt::black, Qt::white});
}

void ShowSideView() {
  // A new view is created only when none is open.
  platform::ShowOneInstance(sideView, [] { return new TDlgSideView; });
}

TDlgSideView* DlgSideView() { return sideView; }

}  // namespace app
