#pragma once
// The main window's commands: one QAction per command, made once and shared
// by the menus and the toolbar. Running a command that acts on the project
// first has the active child commit its edits; a refused commit stops it.
// The actions' enabled, checked and visible states come from one plain
// function of the project's state.

#include <functional>

#include "app/shell/commands.h"
#include "app/shell/menu_states.h"
#include "platform/widgets/command_set.h"

class QAction;
class QWidget;

namespace app {

using platform::kSeparator;

class TMainActions final : public platform::TCommandSet<TCommand, TCommandGroup> {
 public:
  // commitActiveChild: true when the active child (if any) took its edits;
  // it shows its failures and never throws.
  TMainActions(QWidget* owner, std::function<bool()> commitActiveChild);

  // As the set binds it, with the command's picture; the stage commands
  // name their stage on the toolbar.
  QAction* Bind(TCommand command, std::function<void()> handler);

  // A menu drops down: the active child commits now. When it refuses, the
  // command chosen from the menu stops without asking (and reporting) a
  // second time, and the other menus opened in the same go ask no more;
  // the refusal lasts until the event that closed the last menu has been
  // handled.
  void CommitForMenu();
  void MenuClosed();

  // Every bound action follows state.
  void Apply(const TShellState& state) const;

  // Once the event loop first waits, the actions whose command has an icon
  // in the desktop's theme take it in place of their own picture.
  void TakeThemeIconsWhenIdle();

 private:
  // After the commit when it acts on the project.
  bool MayRun(bool commits) override;

  std::function<bool()> commitActiveChild_;
  int openMenus_ = 0;
  bool menuRefused_ = false;
};

}  // namespace app
