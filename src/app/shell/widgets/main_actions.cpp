/*
 * Extends the generic command set for the main window: each bound action gets its own picture, and
 * a stage command shows its tag as toolbar text. Commands that act on the project run only after
 * MayRun has the active child commit. A committing menu asks once as it opens, and the refusal
 * flag and open-menu count shared by CommitForMenu, MenuClosed and MayRun carry that answer to the
 * chosen item. Theme icons replace the pictures after the event loop first waits.
 */
#include "app/shell/widgets/main_actions.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <utility>

#include "app/shell/widgets/command_icons.h"

namespace app {

TMainActions::TMainActions(QWidget* owner, std::function<bool()> commitActiveChild)
    : TCommandSet(owner, CommandTable()), commitActiveChild_(std::move(commitActiveChild)) {}

QAction* TMainActions::Bind(TCommand command, std::function<void()> handler) {
  QAction* action = TCommandSet::Bind(command, std::move(handler));
  const TCommandInfo& info = CommandInfo(command);
  if (info.RadioGroup == TCommandGroup::Stages) action->setIconText(QString::number(info.Tag));
  const QIcon icon = CommandIcon(command);
  if (!icon.isNull()) action->setIcon(icon);
  return action;
}

bool TMainActions::MayRun(bool commits) {
  // Read and cleared in one step, so one refusal stops at most one command.
  const bool refused = std::exchange(menuRefused_, false);
  return !commits || (!refused && commitActiveChild_());
}

void TMainActions::CommitForMenu() {
  ++openMenus_;
  if (!menuRefused_) menuRefused_ = !commitActiveChild_();
}

void TMainActions::MenuClosed() {
  // Clamped at zero against a close that has no matching open.
  openMenus_ = std::max(openMenus_ - 1, 0);
  // The item chosen, if any, runs right after its menu closes.
  QTimer::singleShot(0, this, [this] {
    if (openMenus_ == 0) menuRefused_ = false;
  });
}

void TMainActions::Apply(const TShellState& state) const {
  TCommandSet::Apply([&state](TCommand command) { return CommandState(command, state); });
}

void TMainActions::TakeThemeIconsWhenIdle() {
  auto* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher) return;
  auto idle = std::make_shared<QMetaObject::Connection>();
  *idle = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this, idle] {
    // Disconnected first, so the icons are taken on the first wait only.
    disconnect(*idle);
    // Not inside the dispatcher's own signal: on the next turn of the loop.
    QTimer::singleShot(0, this, [this] {
      for (int i = 0; i < kCommandCount; ++i)
        if (QAction* action = Action(static_cast<TCommand>(i)))
          if (const QIcon themed = ThemeIcon(static_cast<TCommand>(i)); !themed.isNull()) action->setIcon(themed);
    });
  });
}

}  // namespace app
