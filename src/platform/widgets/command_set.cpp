/*
 * Builds a window's command actions and runs them, keeping the actions, handlers and commits flags
 * in parallel vectors indexed by the command's place in the table. Make creates the QAction from a
 * row's face and fills that index; MakeButton adds push buttons for the same index. Triggers and
 * clicks both go through RunAt to Run, which guards the handler and then AfterCommand. ApplyAt
 * pushes one state onto an action and its buttons, and AddEntries lays out menus and toolbars.
 */
#include "platform/widgets/command_set.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QWidget>

#include "platform/guarded_call.h"
#include "platform/widgets/ansi.h"

namespace platform {
namespace {

// Maps the program's standard keys to the platform's own bindings; None gets no shortcut.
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
QAction* AddedAction(const std::variant<std::monostate, QAction*, QMenu*>& entry) {
  if (const auto* action = std::get_if<QAction*>(&entry)) return *action;
  // An empty sub-menu counts as absent, so it neither appears nor earns a separator.
  if (const auto* menu = std::get_if<QMenu*>(&entry)) return (*menu)->isEmpty() ? nullptr : (*menu)->menuAction();
  return nullptr;
}

void AddSeparator(QWidget* target) {
  if (auto* menu = qobject_cast<QMenu*>(target))
    menu->addSeparator();
  else if (auto* toolBar = qobject_cast<QToolBar*>(target))
    toolBar->addSeparator();
}

}  // namespace

// Every vector is sized to the table once, so each table index is in range; a slot never bound
// keeps a null action and an empty handler.
TActionSet::TActionSet(QWidget* owner, std::size_t count)
    : QObject(owner), owner_(owner), actions_(count), handlers_(count), commits_(count) {}

TActionSet::~TActionSet() = default;

QAction* TActionSet::Make(std::size_t index, const TActionFace& face, std::function<void()> handler) {
  auto* action = new QAction(FromAnsi(face.Caption), owner_);
  action->setObjectName(FromAnsi(face.Name));
  if (!face.Hint.empty()) {
    action->setToolTip(FromAnsi(face.Hint));
    action->setStatusTip(FromAnsi(face.Hint));
  }
  action->setCheckable(face.Checkable);
  // Rows with the same nonzero group share one QActionGroup.
  if (face.Group != 0) GroupFor(face.Group)->addAction(action);
  action->setShortcuts(Shortcuts(face.Key));
  action->setData(face.Tag);
  handlers_[index] = std::move(handler);
  commits_[index] = face.Commits;
  // The lambda captures only the index, so the handler and commits flag are looked up each time it
  // fires.
  connect(action, &QAction::triggered, this, [this, index] { RunAt(index); });
  actions_[index] = action;
  return action;
}

QPushButton* TActionSet::MakeButton(std::size_t index, const TActionFace& face, QWidget* parent) {
  auto* button = new QPushButton(FromAnsi(face.Caption), parent);
  button->setObjectName(FromAnsi(face.Name));
  connect(button, &QPushButton::clicked, this, [this, index] { RunAt(index); });
  // Held through QPointer, so a button freed with its parent is skipped by ApplyAt.
  buttons_.emplace_back(index, button);
  return button;
}

void TActionSet::RunAt(std::size_t index) { Run(commits_[index], handlers_[index]); }

void TActionSet::Run(bool commits, const std::function<void()>& handler) {
  GuardedCall([&] {
    if (MayRun(commits)) handler();
  });
  // AfterCommand runs whether the handler ran, was refused or failed, in a guard of its own.
  if (AfterCommand) GuardedCall(AfterCommand);
}

// The base lets every command run; a derived set may override this.
bool TActionSet::MayRun(bool) { return true; }

void TActionSet::ApplyAt(std::size_t index, const TItemState& state) const {
  QAction* action = actions_[index];
  action->setEnabled(state.Enabled);
  action->setVisible(state.Visible);
  if (action->isCheckable()) action->setChecked(state.Checked);
  // Buttons have no checked state, so only visibility and enabling reach them.
  for (const auto& [of, button] : buttons_) {
    if (of != index || !button) continue;
    button->setVisible(state.Visible);
    button->setEnabled(state.Enabled);
  }
}

// Example: separator, A, separator, separator, B, separator yields A, separator, B: a leading
// separator is dropped since nothing precedes it, repeats collapse into one, and a trailing one is
// never added since nothing follows; an unbound command between two separators vanishes with no
// second separator.
void TActionSet::AddEntries(QWidget* target, std::span<const TAdded> entries) {
  bool any = false;
  bool separatorDue = false;
  for (const TAdded& entry : entries) {
    if (std::holds_alternative<std::monostate>(entry)) {
      // A separator is owed only once something was added, and is placed just before the next
      // added action.
      separatorDue = any;
      continue;
    }
    QAction* action = AddedAction(entry);
    if (!action) continue;
    if (separatorDue) AddSeparator(target);
    separatorDue = false;
    target->addAction(action);
    any = true;
  }
}

QActionGroup* TActionSet::GroupAt(int group) const {
  // A linear search over the few groups made so far.
  for (const auto& [id, actions] : groups_)
    if (id == group) return actions;
  return nullptr;
}

QActionGroup* TActionSet::GroupFor(int group) {
  if (QActionGroup* existing = GroupAt(group)) return existing;
  auto* actions = new QActionGroup(this);
  // Checking one action unchecks the rest, and the checked one may still be unchecked, leaving
  // none.
  actions->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  groups_.emplace_back(group, actions);
  return actions;
}

}  // namespace platform
