#pragma once
// Routes activation between the MDI children: when another child becomes
// active, the one before it commits (its deactivate hook) and the new one
// loads (its activate hook). The whole application losing the focus, as it
// does under a message box, is no change of child and runs no hook.

#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

namespace app {

class TMdiActivationRouter final : public QObject {
  Q_OBJECT

 public:
  explicit TMdiActivationRouter(QMdiArea* area);

 private:
  void SubWindowActivated(QMdiSubWindow* window);

  QPointer<QMdiSubWindow> current_;
};

}  // namespace app
