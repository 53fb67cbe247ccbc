#pragma once
// How the graph window shows its option windows modally. Tests put a runner
// in place that works the window and closes it, so nothing waits.

#include <functional>

class QDialog;

// The dialog's result: QDialog::Accepted, QDialog::Rejected or kModalAbort.
using TModalRunner = std::function<int(QDialog&)>;

// A result beside Accepted and Rejected: the window could not do its work.
inline constexpr int kModalAbort = 3;

// An empty runner restores QDialog::exec.
void SetModalRunner(TModalRunner runner);
int RunModal(QDialog& dialog);
