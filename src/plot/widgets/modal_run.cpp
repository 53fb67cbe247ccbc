/*
 * Runs each dialog through a replaceable process-wide runner, or through QDialog::exec when none
 * is set.
 */
#include "plot/widgets/modal_run.h"

#include <QDialog>
#include <utility>

namespace {

TModalRunner& Runner() {
  static TModalRunner runner;
  return runner;
}

}  // namespace

void SetModalRunner(TModalRunner runner) { Runner() = std::move(runner); }

int RunModal(QDialog& dialog) { return Runner() ? Runner()(dialog) : dialog.exec(); }
