// The Computation menu's "Run Analysis" on the main window.

#include <QApplication>

#include "app/run/analysis_run.h"
#include "app/run/widgets/program_folder.h"
#include "app/shell/widgets/main_form.h"
#include "project/program_data.h"

namespace app {
namespace {

class TMainFormRunHost final : public TAnalysisRunHost {
 public:
  explicit TMainFormRunHost(TMainForm& form) : form_(form) {}

  // The run's own command has committed the active child already.
  bool SaveProject() override { return form_.Files().Save(); }
  std::string ProjectFileName() override { return ProgramData->FileName; }
  void ReadResults(const std::string& plotFileName) override { form_.Results().Read(plotFileName, true); }
  void UpdateResultButtons() override { form_.RefreshCommandStates(); }
  void BeginWait() override { QApplication::setOverrideCursor(Qt::WaitCursor); }
  void EndWait() override { QApplication::restoreOverrideCursor(); }

 private:
  TMainForm& form_;
};

}  // namespace

void TMainForm::CompRunClick() {
  TMainFormRunHost host(*this);
  RunAnalysis(host, ProgramFolder());
}

}  // namespace app
