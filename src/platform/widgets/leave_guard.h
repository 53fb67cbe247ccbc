#pragma once
// One guard across the main window's child windows for a child that refuses
// to be left because it holds an entry it cannot accept. Its test reports
// the entry and puts the focus back into it, which hands the front straight
// back to it; those activation changes are no user's change of child, so
// while the test runs every child's activation hooks return at once. Two
// children that both hold refused entries thus never hand the front to each
// other endlessly, and the child passed over neither loads nor commits.

#include <functional>

class QWidget;

namespace platform {

// True while a child's leave test runs.
bool LeaveTestRunning();

// Runs test (true: window may be left) with the hooks held. When it
// refuses, window is brought back to the front as the active child, with
// the keyboard in the control that refused, within the same hold; and once
// more when the event that left it has been handled. A test may run within
// another's (a window closed meanwhile).
bool MayLeave(QWidget* window, const std::function<bool()>& test);

}  // namespace platform
