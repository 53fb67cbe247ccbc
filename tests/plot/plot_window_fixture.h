#pragma once
// A main window's area for graph windows, option windows answered by the
// test (closed with Rejected unless it says otherwise) and a scripted
// prompter for every question and file dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <memory>

#include "platform/widgets/mdi_child.h"
#include "plot/graph_plot.h"
#include "plot/widgets/modal_run.h"
#include "plot/widgets/plot_form.h"
#include "plot/widgets/plot_form_factory.h"
#include "support/gui_steps.h"
#include "support/scripted_prompt.h"

class PlotWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    main_ = std::make_unique<QMainWindow>();
    area_ = new QMdiArea;
    main_->setCentralWidget(area_);
    main_->resize(1000, 800);
    main_->show();
    platform::SetMdiArea(area_);
    RegisterPlotForms();
    SetModalRunner([this](QDialog& dialog) {
      ++windowsShown_;
      return answer_ ? answer_(dialog) : int(QDialog::Rejected);
    });
  }
  void TearDown() override {
    SetModalRunner(nullptr);
    RegisterPlotWindowFactory(nullptr);
    platform::SetMdiArea(nullptr);
  }

  static TPlotForm* FormOf(const TGraphPlot& graph) { return dynamic_cast<TPlotForm*>(graph.PlotForm()); }
  static QMdiSubWindow* FrameOf(const TGraphPlot& graph) {
    return qobject_cast<QMdiSubWindow*>(FormOf(graph)->parentWidget());
  }
  testsupport::ScriptedPrompter prompter_;
  std::unique_ptr<QMainWindow> main_;
  QMdiArea* area_ = nullptr;
  std::function<int(QDialog&)> answer_;
  int windowsShown_ = 0;
};
