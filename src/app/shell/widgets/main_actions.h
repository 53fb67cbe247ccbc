#pragma once
// The action layer: one QAction per command, made once and shared by the
// menus and the toolbar. Running a command that acts on the project first
// has the active child commit its edits; a refused commit stops it. The
// actions' enabled, checked and visible states come from one plain
// function of the project's state.

#include <QObject>
#include <array>
#include <functional>
#include <initializer_list>
#include <variant>

#include "app/shell/commands.h"
#include "app/shell/menu_states.h"

class QAction;
class QActionGroup;
class QMenu;
class QToolBar;
class QWidget;

namespace app {

// A menu or toolbar entry: a command, a sub-menu (menus only) or a
// separator.
using TEntry = std::variant<std::monostate, TCommand, QMenu*>;
inline constexpr std::monostate kSeparator;

class TMainActions final : public QObject {
 public:
  // commitActiveChild: true when the active child (if any) took its edits;
  // it shows its failures and never throws.
  TMainActions(QWidget* owner, std::function<bool()> commitActiveChild);

  // Makes the command's action, which runs handler. Commands never bound
  // have no action and appear nowhere.
  QAction* Bind(TCommand command, std::function<void()> handler);
  // nullptr for a command never bound.
  QAction* Action(TCommand command) const;

  // Runs handler as a command does: after the commit when it acts on the
  // project, with every failure shown, never thrown.
  void Run(bool actsOnProject, const std::function<void()>& handler);

  // A menu drops down: the active child commits now. When it refuses, the
  // command chosen from the menu stops without asking (and reporting) a
  // second time, and the other menus opened in the same go ask no more;
  // the refusal lasts until the event that closed the last menu has been
  // handled.
  void CommitForMenu();
  void MenuClosed();

  // Appends the bound commands and the sub-menus that hold any among
  // entries; a separator stays only between two of them.
  void AddTo(QMenu* menu, std::initializer_list<TEntry> entries) const;
  void AddTo(QToolBar* toolBar, std::initializer_list<TEntry> entries) const;

  // Every bound action follows state.
  void Apply(const TShellState& state) const;

  // Once the event loop first waits, the actions whose command has an icon
  // in the desktop's theme take it in place of their own picture.
  void TakeThemeIconsWhenIdle();

  // Called after every command has run: the shell brings the states up to
  // date there.
  std::function<void()> AfterCommand;

 private:
  QActionGroup* Group(TCommandGroup group);

  QWidget* owner_;
  std::function<bool()> commitActiveChild_;

  int openMenus_ = 0;
  bool menuRefused_ = false;
  std::array<QAction*, kCommandCount> actions_{};
  std::array<QActionGroup*, 4> groups_{};
};

}  // namespace app
