/*
 * Adds Run Analysis to the Computation menu and runs the analysis for the main form. A run host
 * saves the project, reads the plot file and shows a wait cursor during the run. The program
 * folder lives in a function-local static that stays empty until SetProgramFolder is called, and
 * until then the executable's folder is used.
 */
#include "app/widgets/analysis_run_item.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <optional>

#include "app/analysis_run.h"
#include "app/widgets/main_form.h"
#include "platform/guarded_call.h"
#include "platform/widgets/ansi.h"
#include "project/program_data.h"

namespace app {
namespace {

std::optional<std::string>& ProgramFolderSetting() {
  // A function-local static is built on first call, so its start-up order relative to other
  // globals does not matter.
  static std::optional<std::string> folder;
  return folder;
}

class TMainFormRunHost final : public TAnalysisRunHost {
 public:
  explicit TMainFormRunHost(TMainForm& form) : form_(form) {}

  bool SaveProject() override { return form_.FileSaveClick(); }
  std::string ProjectFileName() override { return ProgramData->FileName; }
  void ReadResults(const std::string& plotFileName) override { form_.ReadPlotFile(plotFileName, true); }
  // The toolbar has no result buttons yet; the Graphics items follow the
  // results flag when their menu drops down.
  void UpdateResultButtons() override {}
  void BeginWait() override { QApplication::setOverrideCursor(Qt::WaitCursor); }
  void EndWait() override { QApplication::restoreOverrideCursor(); }

 private:
  TMainForm& form_;
};

}  // namespace

std::string ProgramFolder() {
  // Once a folder is set, even an empty one, it is used instead of the executable's folder.
  if (ProgramFolderSetting()) return *ProgramFolderSetting();
  return platform::ToAnsi(QCoreApplication::applicationDirPath());
}

void SetProgramFolder(const std::string& folder) { ProgramFolderSetting() = folder; }

void AddRunAnalysisItem(TMainForm& form) {
  QMenu* menu = form.ComputationMenu();
  auto* item = new QAction(QStringLiteral("&Run Analysis"), menu);
  item->setObjectName(QStringLiteral("CompRun"));
  // For an empty menu, value(0) is null and insertAction appends, so the item comes first either
  // way.
  menu->insertAction(menu->actions().value(0), item);
  QObject::connect(item, &QAction::triggered, &form, [&form] { CompRunClick(form); });
}

void CompRunClick(TMainForm& form) {
  // The whole run, host included, sits inside GuardedCall, so a failure is shown instead of
  // leaving the menu slot.
  platform::GuardedCall([&form] {
    TMainFormRunHost host(form);
    RunAnalysis(host, ProgramFolder());
  });
}

}  // namespace app
