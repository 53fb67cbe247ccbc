/*
 * Opens a graph window for a graph. When SetupPlotView yields no view, it shows a status bar
 * message and returns nullptr. Otherwise it adds the form to the MDI area, maximizes its frame and
 * returns it. RegisterPlotForms registers one static factory instance.
 */
#include "plot/widgets/plot_form_factory.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <memory>
#include <optional>

#include "platform/widgets/ansi.h"
#include "platform/widgets/mdi_child.h"
#include "plot/graph_plot.h"
#include "plot/widgets/plot_form.h"

namespace {

// Ten seconds.
constexpr int kStatusMilliseconds = 10000;

void ShowStatusMessage(const QString& text) {
  QMdiArea* area = platform::MdiArea();
  // No message when there is no MDI area or its window is not a QMainWindow.
  if (auto* main = area ? qobject_cast<QMainWindow*>(area->window()) : nullptr)
    main->statusBar()->showMessage(text, kStatusMilliseconds);
}

}  // namespace

TPlotWindow* TPlotFormFactory::CreatePlotWindow(TGraphPlot& graph) {
  std::optional<TPlotView> view = SetupPlotView(graph);
  if (!view) {
    ShowStatusMessage(platform::FromAnsi(graph.Caption) +
                      QStringLiteral(": the values span no range that can be drawn, so no graph window opens."));
    return nullptr;
  }
  // The unique_ptr frees the form if AddMdiChild throws; the form is released only afterwards.
  auto form = std::make_unique<TPlotForm>(std::move(*view));
  platform::AddMdiChild(form.get());
  TPlotForm* added = form.release();
  if (auto* frame = qobject_cast<QMdiSubWindow*>(added->parentWidget())) frame->setWindowState(Qt::WindowMaximized);
  return added;
}

void RegisterPlotForms() {
  // The function-local static lives for the whole program, so the registered pointer stays valid
  // and repeated calls register the same object.
  static TPlotFormFactory factory;
  RegisterPlotWindowFactory(&factory);
}
