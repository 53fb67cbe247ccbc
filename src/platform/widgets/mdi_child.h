#pragma once
// MDI child windows of the main window. A child that loads its fields when
// it becomes the active child and commits them when another child takes
// over (or before a command that needs its edits) derives from MdiChild;
// the main window's router finds it through the sub-window's widget. A
// child without these hooks (a plain view) is simply passed over.

class QMdiArea;
class QMdiSubWindow;

namespace platform {

class MdiChild {
 public:
  virtual ~MdiChild() = default;
  virtual void FormActivate() {}
  virtual void FormDeactivate() {}
};

// The hooks of a sub-window's widget (or of the sub-window itself), or
// nullptr when it has none.
MdiChild* MdiChildOf(QMdiSubWindow* subWindow);

// The main window's MDI area, where child windows open; nullptr until the
// main window registers it (and again once it is gone).
void SetMdiArea(QMdiArea* area);
QMdiArea* MdiArea();

}  // namespace platform
