/*
 * Exercises TCommandSet, which builds QActions from a compile-time table of rows and runs every
 * triggered command through one guarded path. Bind makes an action from a command's row, and AddTo
 * fills menus and toolbars from a list of commands, separators and submenus. Apply pushes enabled,
 * checked and visible states onto actions and bound buttons. The fixture's TWindowCommands
 * overrides MayRun, so a test can refuse committing commands and count how often the window was
 * asked.
 */
#include "platform/widgets/command_set.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "support/scripted_prompt.h"

namespace {

using platform::kSeparator;
using platform::TItemState;

enum class TCommand { Open, Metric, Imperial, Save, Unbound };
enum class TRadio { None, Units };
using TRow = platform::TCommandRow<TCommand, TRadio>;
using C = TCommand;
using K = platform::TStandardKey;

// The tests read these columns in this order: command, object name, text, tool and status tip,
// whether the command commits, whether it is checkable, radio group, value stored in data(), and
// standard key. The last column is empty in every row.
constexpr std::array<TRow, 5> kRows{{
    {C::Open, "FileOpen", "&Open...", "Open Data File", true, false, TRadio::None, 0, K::Open, ""},
    {C::Metric, "Metric", "&Metric", "", false, true, TRadio::Units, 2, K::None, ""},
    {C::Imperial, "Imperial", "&Imperial", "", false, true, TRadio::Units, 1, K::None, ""},
    {C::Save, "FileSave", "&Save", "", true, false, TRadio::None, 0, K::None, ""},
    {C::Unbound, "Unbound", "&Unbound", "", false, false, TRadio::None, 0, K::None, ""},
}};
// Checks the table at compile time, so rows out of the order InCommandOrder requires fail the
// build.
static_assert(platform::InCommandOrder(kRows));

// A window that lets the commands that commit run only while it agrees.
class TWindowCommands final : public platform::TCommandSet<TCommand, TRadio> {
 public:
  explicit TWindowCommands(QWidget* owner) : TCommandSet(owner, kRows) {}
  // The answer MayRun gives for a command that commits.
  bool Commits = true;
  // Counts the calls to MayRun, one for each command run.
  int Asked = 0;

 private:
  // A command that does not commit is always allowed, whatever Commits says.
  bool MayRun(bool commits) override {
    ++Asked;
    return !commits || Commits;
  }
};

class CommandSetTest : public testing::Test {
 protected:
  QStringList Entries(QWidget* target) const {
    QStringList entries;
    for (QAction* action : target->actions()) entries << (action->isSeparator() ? QString("-") : action->text());
    return entries;
  }

  testsupport::ScriptedPrompter prompt_;
  QWidget owner_;
  // Declared after owner_, so owner_ exists when it is passed here and is destroyed only after the
  // command set.
  TWindowCommands commands_{&owner_};
};

TEST_F(CommandSetTest, AnActionIsMadeFromItsRow) {
  QAction* open = commands_.Bind(C::Open, [] {});
  EXPECT_EQ(open->objectName(), QStringLiteral("FileOpen"));
  EXPECT_EQ(open->text(), QStringLiteral("&Open..."));
  EXPECT_EQ(open->toolTip(), QStringLiteral("Open Data File"));
  EXPECT_EQ(open->statusTip(), QStringLiteral("Open Data File"));
  EXPECT_EQ(open->shortcuts(), QKeySequence::keyBindings(QKeySequence::Open));
  EXPECT_FALSE(open->isCheckable());
  EXPECT_EQ(commands_.Action(C::Open), open);
  EXPECT_EQ(commands_.Action(C::Unbound), nullptr);
  QAction* metric = commands_.Bind(C::Metric, [] {});
  EXPECT_TRUE(metric->isCheckable());
  EXPECT_EQ(metric->data().toInt(), 2);
  EXPECT_TRUE(metric->shortcuts().isEmpty());
}

// One radio item of a group checked at a time, or none.
TEST_F(CommandSetTest, TheItemsOfAGroupAreCheckedOneAtATime) {
  EXPECT_EQ(commands_.RadioGroup(TRadio::Units), nullptr);
  QAction* metric = commands_.Bind(C::Metric, [] {});
  QAction* imperial = commands_.Bind(C::Imperial, [] {});
  ASSERT_NE(commands_.RadioGroup(TRadio::Units), nullptr);
  EXPECT_EQ(commands_.RadioGroup(TRadio::Units)->actions(), (QList<QAction*>{metric, imperial}));
  // The group is exclusive but allows none: checking imperial unchecks metric, and triggering
  // imperial again leaves neither checked.
  metric->trigger();
  imperial->trigger();
  EXPECT_FALSE(metric->isChecked());
  EXPECT_TRUE(imperial->isChecked());
  imperial->trigger();
  EXPECT_FALSE(imperial->isChecked());
}

TEST_F(CommandSetTest, MenusAndToolbarsGetTheBoundCommandsWithSeparatorsOnlyBetween) {
  commands_.Bind(C::Open, [] {});
  commands_.Bind(C::Save, [] {});
  QMenu empty;
  QMenu units(QStringLiteral("&Units"));
  commands_.Bind(C::Metric, [] {});
  commands_.AddTo(&units, {C::Metric, C::Imperial});
  QMenu menu;
  // Trace: unbound commands and the empty submenu are skipped, and leading, doubled and trailing
  // separators are dropped. That leaves Open, one separator, Units and Save. Imperial was never
  // bound, so Units holds only Metric.
  commands_.AddTo(&menu, {kSeparator, C::Unbound, C::Open, kSeparator, kSeparator, &empty, C::Unbound, kSeparator,
                          &units, C::Save, kSeparator});
  EXPECT_EQ(Entries(&menu), (QStringList{"&Open...", "-", "&Units", "&Save"}));
  EXPECT_EQ(Entries(&units), (QStringList{"&Metric"}));
  QToolBar toolBar;
  commands_.AddTo(&toolBar,
                  std::vector<platform::TEntry<TCommand>>{C::Open, kSeparator, C::Unbound, kSeparator, C::Save});
  EXPECT_EQ(Entries(&toolBar), (QStringList{"&Open...", "-", "&Save"}));
  // The menu and the toolbar share the one action.
  EXPECT_EQ(menu.actions()[0], toolBar.actions()[0]);
}

// Nothing a handler raises leaves it: it is shown, and the window brings
// its states up to date all the same.
TEST_F(CommandSetTest, EveryCommandRunsThroughTheOneGuardedPath) {
  std::vector<std::string> ran;
  commands_.AfterCommand = [&ran] { ran.emplace_back("after"); };
  commands_.Bind(C::Open, [&ran] { ran.emplace_back("open"); });
  commands_.Bind(C::Metric, [] { throw EInOutError("The units file cannot be read."); });
  // Open runs, then AfterCommand. Metric throws: its message goes to the prompt, and AfterCommand
  // still runs. MayRun was asked once for each trigger.
  commands_.Action(C::Open)->trigger();
  commands_.Action(C::Metric)->trigger();
  EXPECT_EQ(ran, (std::vector<std::string>{"open", "after", "after"}));
  EXPECT_EQ(prompt_.Texts(), std::vector<std::string>{"The units file cannot be read."});
  EXPECT_EQ(commands_.Asked, 2);

  // A command that commits waits for the window; the others do not.
  commands_.Commits = false;
  // With Commits false, Open is refused but AfterCommand still runs. Run(false, ...) runs its code
  // and then AfterCommand.
  ran.clear();
  commands_.Action(C::Open)->trigger();
  commands_.Run(false, [&ran] { ran.emplace_back("other"); });
  EXPECT_EQ(ran, (std::vector<std::string>{"after", "other", "after"}));
}

TEST_F(CommandSetTest, ActionsAndTheirButtonsFollowTheState) {
  int added = 0;
  QPushButton* add = commands_.BindButton(C::Save, &owner_, [&added] { ++added; });
  EXPECT_EQ(add->text(), QStringLiteral("&Save"));
  EXPECT_EQ(add->objectName(), QStringLiteral("FileSave"));
  commands_.Bind(C::Metric, [] {});
  // Each TItemState is read as enabled, checked and visible.
  const auto apply = [this](TItemState save, TItemState metric) {
    commands_.Apply([&](TCommand command) { return command == C::Save ? save : metric; });
  };

  apply({true, false, true}, {false, true, true});
  EXPECT_TRUE(add->isEnabled());
  EXPECT_FALSE(add->isHidden());
  EXPECT_FALSE(commands_.Action(C::Metric)->isEnabled());
  EXPECT_TRUE(commands_.Action(C::Metric)->isChecked());
  add->click();
  EXPECT_EQ(added, 1);

  apply({false, true, true}, {true, false, false});
  EXPECT_FALSE(add->isEnabled());
  EXPECT_FALSE(commands_.Action(C::Save)->isChecked());  // not a checkable command
  EXPECT_FALSE(commands_.Action(C::Metric)->isVisible());
  EXPECT_FALSE(commands_.Action(C::Metric)->isChecked());
  // A disabled button's click does not reach the handler.
  add->click();
  EXPECT_EQ(added, 1);

  // A hidden button keeps its enabled state, as its window laid it out.
  apply({true, false, false}, {true, false, true});
  EXPECT_TRUE(add->isHidden());
  EXPECT_TRUE(add->isEnabled());
}

}  // namespace
