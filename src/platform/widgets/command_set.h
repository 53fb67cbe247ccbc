#pragma once
// A window's commands as actions: one QAction per bound command, made once
// from the window's command table and shared by its menus, toolbar and
// buttons. Every command runs through one guarded path, and the actions
// follow a plain function of the window's state.

#include <QObject>
#include <QPointer>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/command_table.h"

class QAction;
class QActionGroup;
class QMenu;
class QPushButton;
class QWidget;

namespace platform {

// A menu or toolbar entry: a command, a sub-menu (menus only) or a
// separator.
template <class Command>
using TEntry = std::variant<std::monostate, Command, QMenu*>;
inline constexpr std::monostate kSeparator;

// The part that knows no command type: the actions by their command's
// place in the table.
class TActionSet : public QObject {
 public:
  // Runs handler as every command runs: one that commits only when MayRun
  // lets it, with every failure shown, never thrown; then AfterCommand.
  void Run(bool commits, const std::function<void()>& handler);

  // Called after every command has run: the window brings its states up to
  // date there.
  std::function<void()> AfterCommand;

  ~TActionSet() override;

 protected:
  // The fields of a row that an action is made from.
  struct TActionFace {
    std::string_view Name;
    std::string_view Caption;
    std::string_view Hint;
    bool Commits;
    bool Checkable;
    int Group;  // 0: none
    int Tag;
    TStandardKey Key;
  };
  // An entry with its command's action (nullptr when never bound).
  using TAdded = std::variant<std::monostate, QAction*, QMenu*>;

  TActionSet(QWidget* owner, std::size_t count);

  QAction* Make(std::size_t index, const TActionFace& face, std::function<void()> handler);
  QPushButton* MakeButton(std::size_t index, const TActionFace& face, QWidget* parent);
  QAction* At(std::size_t index) const { return actions_[index]; }
  QActionGroup* GroupAt(int group) const;
  // The action and the buttons made for it follow state.
  void ApplyAt(std::size_t index, const TItemState& state) const;
  // Appends the actions and the sub-menus that hold any, with a separator
  // only between two of them.
  static void AddEntries(QWidget* target, std::span<const TAdded> entries);

  // Whether a command may run now; commits: it acts on what the window's
  // pending edits would change.
  virtual bool MayRun(bool commits);

 private:
  void RunAt(std::size_t index);
  QActionGroup* GroupFor(int group);

  QWidget* owner_;
  std::vector<QAction*> actions_;
  std::vector<std::function<void()>> handlers_;
  std::vector<bool> commits_;
  std::vector<std::pair<int, QActionGroup*>> groups_;
  std::vector<std::pair<std::size_t, QPointer<QPushButton>>> buttons_;
};

template <class Command, class Radio = int>
class TCommandSet : public TActionSet {
 public:
  using Row = TCommandRow<Command, Radio>;

  // rows: the window's command table, which outlives the set.
  template <std::size_t N>
  TCommandSet(QWidget* owner, const std::array<Row, N>& rows) : TActionSet(owner, N), rows_(rows) {}

  // Makes the command's action, which runs handler. Commands never bound
  // have no action and appear nowhere.
  QAction* Bind(Command command, std::function<void()> handler) {
    return Make(Index(command), Face(command), std::move(handler));
  }
  // Binds the command and makes a push button captioned by it, which runs
  // it and follows its state.
  QPushButton* BindButton(Command command, QWidget* parent, std::function<void()> handler) {
    Bind(command, std::move(handler));
    return MakeButton(Index(command), Face(command), parent);
  }
  // nullptr for a command never bound.
  QAction* Action(Command command) const { return At(Index(command)); }
  const Row& Info(Command command) const { return rows_[Index(command)]; }
  // The radio group's actions; nullptr while none of them is bound.
  QActionGroup* RadioGroup(Radio group) const { return GroupAt(static_cast<int>(group)); }

  // Appends to a menu or a toolbar the bound commands and the sub-menus
  // that hold any among entries; a separator stays only between two of
  // them.
  void AddTo(QWidget* target, std::initializer_list<TEntry<Command>> entries) const { Add(target, entries); }
  void AddTo(QWidget* target, const std::vector<TEntry<Command>>& entries) const { Add(target, entries); }

  // Every bound action, and each button made for it, follows
  // stateOf(command).
  template <class StateOf>
  void Apply(const StateOf& stateOf) const {
    for (std::size_t i = 0; i < rows_.size(); ++i)
      if (At(i)) ApplyAt(i, stateOf(static_cast<Command>(i)));
  }

 private:
  static std::size_t Index(Command command) { return static_cast<std::size_t>(command); }

  TActionFace Face(Command command) const {
    const Row& row = Info(command);
    return {row.Name, row.Caption, row.Hint, row.Commits, row.Checkable, static_cast<int>(row.RadioGroup),
            row.Tag,  row.Key};
  }

  template <class Entries>
  void Add(QWidget* target, const Entries& entries) const {
    std::vector<TAdded> added;
    for (const TEntry<Command>& entry : entries) {
      if (const auto* command = std::get_if<Command>(&entry))
        added.emplace_back(Action(*command));
      else if (const auto* menu = std::get_if<QMenu*>(&entry))
        added.emplace_back(*menu);
      else
        added.emplace_back();
    }
    AddEntries(target, added);
  }

  std::span<const Row> rows_;
};

}  // namespace platform
