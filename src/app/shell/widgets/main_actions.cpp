#include "app/shell/widgets/main_actions.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <utility>

#include "app/shell/widgets/command_icons.h"
#include "platform/guarded_call.h"
#include "platform/widgets/ansi.h"

namespace app {
namespace {

QString Text(std::string_view text) { return platform::FromAnsi(text); }

QList<QKeySequence> Shortcuts(TStandardKey key) {
  switch (key) {
    case TStandardKey::New: return QKeySequence::keyBindings(QKeySequence::New);
    case TStandardKey::Open: return QKeySequence::keyBindings(QKeySequence::Open);
    case TStandardKey::Save: return QKeySequence::keyBindings(QKeySequence::Save);
    case TStandardKey::Quit: return QKeySequence::keyBindings(QKeySequence::Quit);
    case TStandardKey::None: break;
  }
  return {};
}

// The entry's action: a bound command's, or a sub-menu's that holds any.
QAction* EntryAction(const TMainActions& actions, const TEntry& entry) {
  if (const auto* command = std::get_if<TCommand>(&entry)) return actions.Action(*command);
  if (const auto* menu = std::get_if<QMenu*>(&entry)) return (*menu)->isEmpty() ? nullptr : (*menu)->menuAction();
  return nullptr;
}

// Appends the entries that have an action through add, with a separator
// only between two of them.
template <class Add, class AddSeparator>
void AddEntries(const TMainActions& actions, std::initializer_list<TEntry> entries, Add add,
                AddSeparator addSeparator) {
  bool any = false;
  bool separatorDue = false;
  for (const TEntry& entry : entries) {
    if (std::holds_alternative<std::monostate>(entry)) {
      separatorDue = any;
      continue;
    }
    QAction* action = EntryAction(actions, entry);
    if (!action) continue;
    if (separatorDue) addSeparator();
    separatorDue = false;
    add(action);
    any = true;
  }
}

}  // namespace

TMainActions::TMainActions(QWidget* owner, std::function<bool()> commitActiveChild)
    : QObject(owner), owner_(owner), commitActiveChild_(std::move(commitActiveChild)) {}

QAction* TMainActions::Bind(TCommand command, std::function<void()> handler) {
  const TCommandInfo& info = CommandInfo(command);
  auto* action = new QAction(Text(info.Caption), owner_);
  action->setObjectName(Text(info.Name));
  if (!info.Hint.empty()) {
    action->setToolTip(Text(info.Hint));
    action->setStatusTip(Text(info.Hint));
  }
  if (info.Group == TCommandGroup::Stages) action->setIconText(QString::number(info.Tag));
  action->setCheckable(info.Checkable);
  if (info.Group != TCommandGroup::None) Group(info.Group)->addAction(action);
  action->setShortcuts(Shortcuts(info.Key));
  const QIcon icon = CommandIcon(command);
  if (!icon.isNull()) action->setIcon(icon);
  connect(action, &QAction::triggered, this,
          [this, actsOnProject = info.ActsOnProject, handler = std::move(handler)] { Run(actsOnProject, handler); });
  actions_[static_cast<std::size_t>(command)] = action;
  return action;
}

QAction* TMainActions::Action(TCommand command) const { return actions_[static_cast<std::size_t>(command)]; }

void TMainActions::Run(bool actsOnProject, const std::function<void()>& handler) {
  const bool refused = std::exchange(menuRefused_, false);
  platform::GuardedCall([&] {
    if (actsOnProject && (refused || !commitActiveChild_())) return;
    handler();
  });
  if (AfterCommand) platform::GuardedCall(AfterCommand);
}

void TMainActions::CommitForMenu() {
  ++openMenus_;
  if (!menuRefused_) menuRefused_ = !commitActiveChild_();
}

void TMainActions::MenuClosed() {
  openMenus_ = std::max(openMenus_ - 1, 0);
  // The item chosen, if any, runs right after its menu closes.
  QTimer::singleShot(0, this, [this] {
    if (openMenus_ == 0) menuRefused_ = false;
  });
}

void TMainActions::AddTo(QMenu* menu, std::initializer_list<TEntry> entries) const {
  AddEntries(
      *this, entries, [menu](QAction* action) { menu->addAction(action); }, [menu] { menu->addSeparator(); });
}

void TMainActions::AddTo(QToolBar* toolBar, std::initializer_list<TEntry> entries) const {
  AddEntries(
      *this, entries, [toolBar](QAction* action) { toolBar->addAction(action); },
      [toolBar] { toolBar->addSeparator(); });
}

void TMainActions::Apply(const TShellState& state) const {
  for (int i = 0; i < kCommandCount; ++i) {
    QAction* action = actions_[static_cast<std::size_t>(i)];
    if (!action) continue;
    const TItemState item = CommandState(static_cast<TCommand>(i), state);
    action->setEnabled(item.Enabled);
    action->setVisible(item.Visible);
    if (action->isCheckable()) action->setChecked(item.Checked);
  }
}

void TMainActions::TakeThemeIconsWhenIdle() {
  auto* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher) return;
  auto idle = std::make_shared<QMetaObject::Connection>();
  *idle = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this, idle] {
    disconnect(*idle);
    // Not inside the dispatcher's own signal: on the next turn of the loop.
    QTimer::singleShot(0, this, [this] {
      for (int i = 0; i < kCommandCount; ++i)
        if (QAction* action = actions_[static_cast<std::size_t>(i)])
          if (const QIcon themed = ThemeIcon(static_cast<TCommand>(i)); !themed.isNull()) action->setIcon(themed);
    });
  });
}

QActionGroup* TMainActions::Group(TCommandGroup group) {
  QActionGroup*& slot = groups_[static_cast<std::size_t>(group)];
  if (!slot) {
    slot = new QActionGroup(this);
    slot->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  }
  return slot;
}

}  // namespace app
