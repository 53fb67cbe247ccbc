// The menus and the toolbar as the user meets them: one action per command,
// the option toggles, the unit switch, the Data tables and the window list.

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolBar>
#include <filesystem>

#include "app/dialogs/widgets/options_dialog.h"
#include "app/profile/widgets/side_view.h"
#include "app/shell/main_form_fixture.h"
#include "gridtable/grid_table.h"
#include "platform/widgets/mdi_child.h"
#include "project/project_tables.h"
#include "project/stage_count.h"
#include "support/gui_steps.h"

using app::TCommand;
using testsupport::DroppedMenu;
using testsupport::Settle;

namespace {

// Each test starts from a new project with the form shown.
class MainMenusTest : public MainFormTest {
 protected:
  MainMenusTest() {
    form->FormShow({});
    form->show();
  }
  ~MainMenusTest() override {
    // Closing the children and settling lets their deferred deletion run before the form itself is
    // torn down.
    form->CloseAllChildren();
    Settle();
  }

  // Finds a menu of the menu bar by its object name; an unknown name gives nullptr.
  QMenu* Menu(const char* name) const { return form->menuBar()->findChild<QMenu*>(QLatin1String(name)); }
  // Dropped down and closed again, as the user looks and chooses nothing.
  void Drop(const char* name) const { testsupport::DropAndClose(Menu(name)); }
  QAction* Item(TCommand command) const { return form->Action(command); }
};

// A child that counts each FormDeactivate call and refuses the commit while `refuses` is set.
class TCommittingChild : public QWidget, public platform::MdiChild {
 public:
  bool FormDeactivate() override {
    ++commits;
    return !refuses;
  }
  int commits = 0;
  bool refuses = false;
};

TEST_F(MainMenusTest, MenuAndToolbarShareOneActionPerCommand) {
  for (TCommand command : {TCommand::FileNew, TCommand::FileOpen, TCommand::FileSave, TCommand::CompRun}) {
    QAction* action = Item(command);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(form->ToolBar()->actions().contains(action));
  }
  EXPECT_TRUE(Menu("FileMenu")->actions().contains(Item(TCommand::FileSave)));
  // Save uses the platform's standard save key sequence.
  EXPECT_EQ(Item(TCommand::FileSave)->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(Item(TCommand::FileSave)->toolTip(), "Save Data File");
  EXPECT_FALSE(Item(TCommand::FileNew)->icon().isNull());
}

TEST_F(MainMenusTest, ANewProjectOffersTheAlwaysAvailableTables) {
  // The menu sets which items are enabled and visible as it drops, so the checks follow the drop.
  DroppedMenu data(Menu("DataMenu"));
  EXPECT_TRUE(Item(TCommand::DataAxLoads)->isEnabled());
  EXPECT_TRUE(Item(TCommand::DataAxLoads)->isVisible());
  // In a new project the soil layer and p-y modifier tables are not offered.
  EXPECT_FALSE(Item(TCommand::DataSoilLayer)->isEnabled());
  EXPECT_FALSE(Item(TCommand::DataPYMod)->isEnabled());
  data.Choose(Item(TCommand::DataAxLoads));
  // Choosing the axial loads item opens the NewSoil table for editing.
  EXPECT_TRUE(ProjectTables().NewSoil.IsEditing());
}

TEST_F(MainMenusTest, SwitchingAnOptionOffClosesOnlyItsTableAndMarksTheProject) {
  TProjectTables& tables = ProjectTables();
  // Seven options, each with the one table it governs.
  const std::pair<TCommand, TGridTable*> options[] = {
      {TCommand::OptionsConcentrate, &tables.BoundCond}, {TCommand::OptionsTipRes, &tables.SoilLayer},
      {TCommand::OptionsPYCurves, &tables.PYCurves},     {TCommand::OptionsLateralSpring, &tables.SoilStrength},
      {TCommand::OptionsPYMod, &tables.PYMod},           {TCommand::OptionsSurcharge, &tables.SurchargeTable},
      {TCommand::OptionsEICurves, &tables.MEICurves}};
  // A new project starts with these options off; the first trigger turns them all on, which each
  // pass of the loop below relies on.
  for (const auto& [command, table] : options) Item(command)->trigger();
  for (const auto& [off, offTable] : options) {
    // Each pass reopens every table, since the previous pass closed one.
    for (const auto& [command, table] : options) table->Show();
    // A plain window in front, so no table commits a cell as the command starts.
    QMdiSubWindow* plain = form->MdiArea()->addSubWindow(new QWidget);
    plain->show();
    form->MdiArea()->setActiveSubWindow(plain);
    // The flag is cleared so the check below sees only what the command set.
    SetProjectModified(false);

    Item(off)->trigger();
    Settle();

    const std::string name(CommandInfo(off).Name);
    // Only the table of the option switched off has stopped editing.
    for (const auto& [command, table] : options) EXPECT_EQ(table->IsEditing(), table != offTable) << name;
    EXPECT_TRUE(IsProjectModified()) << name;
    DroppedMenu optionsMenu(Menu("OptionsMenu"));
    EXPECT_FALSE(Item(off)->isChecked()) << name;
    SetProjectModified(false);
    // Switching the option back on leaves its table closed but marks the project, and restores the
    // all-on state for the next pass.
    optionsMenu.Choose(Item(off));  // on again: nothing opens
    EXPECT_FALSE(offTable->IsEditing()) << name;
    EXPECT_TRUE(IsProjectModified()) << name;
    plain->close();
  }
}

// Save writes every choice of the Options menu, so each asks before New,
// Open or Exit discards it; what the menu sets as it drops down does not.
TEST_F(MainMenusTest, OptionChoicesMarkTheProjectAndTheDropDownsOwnChangesDoNot) {
  // With long-term analysis on, dropping the Options menu and its earth pressure submenu sets
  // LongTermMarker to 9 and EarthPressureOption to 1, yet the project stays unmarked.
  ProgramData->LongTermAnalysis = true;
  SetProjectModified(false);
  {
    DroppedMenu options(Menu("OptionsMenu"));
    DroppedMenu earthPressure(Menu("OptionsKoutpt"), &options);
    EXPECT_EQ(ProgramData->LongTermMarker, 9);
    EXPECT_EQ(ProgramData->EarthPressureOption, 1);
  }
  EXPECT_FALSE(IsProjectModified());
  ProgramData->LongTermAnalysis = false;

  struct Case {
    TCommand command;
    bool marks;  // false: the choice already made
  };
  // The second Gentriangular and the second SIUnits pick what is already chosen, so only those
  // leave the project unmarked.
  const Case cases[] = {{TCommand::OptionsConcentrate, true},
                        {TCommand::OptionsKPYOP, true},
                        {TCommand::OptionsLong, true},
                        {TCommand::Gentriangular, true},
                        {TCommand::Gentriangular, false},
                        {TCommand::Userinput, true},
                        {TCommand::SIUnits, true},
                        {TCommand::SIUnits, false},
                        {TCommand::FLUnits, true},
                        {TCommand::EnglishUnits, true}};
  for (const Case& c : cases) {
    const std::string name(CommandInfo(c.command).Name);
    SetProjectModified(false);
    Item(c.command)->trigger();
    EXPECT_EQ(IsProjectModified(), c.marks) << name;
  }

  // The trigger marks the project, so New asks the save question; Cancel stops New.
  Item(TCommand::OptionsKPYOP)->trigger();
  prompt.answers.push_back(platform::Answer::Cancel);
  form->Files().New();
  ASSERT_EQ(Kinds(), std::vector{testsupport::PromptRecord::YesNoCancel});
  EXPECT_EQ(prompt.Last(), "Do you want to save any changes?");
}

// The profile view draws what the options say: switching one redraws it,
// so a restraint mark goes with its option.
TEST_F(MainMenusTest, AnOptionSwitchRedrawsTheOpenProfileView) {
  // Counts paint events on the view and returns false, so the view still paints them.
  struct TPaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      paints += event->type() == QEvent::Paint;
      return false;
    }
  } counter;
  // The values give the profile view non-zero sizes to draw.
  ProgramData->Increments = 40;
  ProgramData->IncrementLength = 12.0L;
  ProgramData->FreeHeight = 240.0L;
  Item(TCommand::SpeedButton6)->trigger();
  app::TDlgSideView* view = app::DlgSideView();
  ASSERT_NE(view, nullptr);
  Settle();
  // The counter goes on after Settle, so paints from opening the view are not counted.
  view->installEventFilter(&counter);

  Item(TCommand::OptionsTipRes)->trigger();
  Settle();
  // Switching the tip option alone makes the open view paint again.
  EXPECT_GT(counter.paints, 0);
  view->removeEventFilter(&counter);
}

TEST_F(MainMenusTest, TheDataAndOptionsItemsOpenTheirDialogsOnce) {
  const std::pair<TCommand, const char*> dialogs[] = {{TCommand::DataTitle, "Project Title"},
                                                      {TCommand::DataProp, "Wall Properties"},
                                                      {TCommand::DataCSD, "Wall Configuration"},
                                                      {TCommand::OptionofTexeEditor1, "Control Options"}};
  for (const auto& [command, caption] : dialogs) {
    Item(command)->trigger();
    // The second trigger finds the open dialog and brings it up instead of making a second one, so
    // four commands give four windows.
    Item(command)->trigger();
    QMdiSubWindow* active = form->MdiArea()->activeSubWindow();
    ASSERT_NE(active, nullptr) << caption;
    EXPECT_EQ(active->widget()->windowTitle(), caption);
  }
  EXPECT_EQ(form->MdiArea()->subWindowList().size(), 4);
}

TEST_F(MainMenusTest, TheEditorPathTypedInItsDialogIsCommittedAsTheMenuDrops) {
  Item(TCommand::OptionofTexeEditor1)->trigger();
  auto* dialog = qobject_cast<app::TDlgOptions*>(form->MdiArea()->activeSubWindow()->widget());
  ASSERT_NE(dialog, nullptr);
  // The typed path is not yet committed; dropping the Options menu commits the active dialog.
  dialog->EdtWord->setText(QStringLiteral("/usr/bin/my editor"));
  DroppedMenu options(Menu("OptionsMenu"));
  EXPECT_EQ(form->EditorPath(), "/usr/bin/my editor");
  // The editor path is a setting, not project data, so the project stays unmarked.
  EXPECT_FALSE(IsProjectModified());
}

TEST_F(MainMenusTest, TheUnitItemsSwitchTheSystem) {
  // 120 inches times 0.0254 gives 3.048 m, and Units becomes 2 for SI.
  ProgramData->FreeHeight = 120.0L;  // inches
  Item(TCommand::SIUnits)->trigger();
  EXPECT_EQ(ProgramData->Units, 2);
  EXPECT_NEAR(static_cast<double>(ProgramData->FreeHeight), 3.048, 1e-9);
  Drop("OptionsMenu");
  EXPECT_TRUE(Item(TCommand::SIUnits)->isChecked());
  EXPECT_FALSE(Item(TCommand::EnglishUnits)->isChecked());
}

// The whole project switches: every stage shows the new system, and the
// saved project holds it in every stage.
TEST_F(MainMenusTest, TheUnitItemsSwitchEveryStage) {
  // A file name lets Save write without asking for one.
  ProgramData->FileName = dir.File("wall.kv4d");
  ApplyStageCount(3);
  for (int stage = 1; stage <= 3; ++stage) {
    Item(app::StageCommand(stage))->trigger();
    // Stage n gets 120·n inches, i.e. 120, 240 and 360, which switch to 3.048, 6.096 and 9.144 m.
    ProgramData->FreeHeight = 120.0L * stage;
  }
  // The switch is made from stage 2, so the test shows the stages before and after it also change.
  Item(app::StageCommand(2))->trigger();
  SetProjectModified(false);

  Item(TCommand::SIUnits)->trigger();
  EXPECT_TRUE(IsProjectModified());
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();
  for (int stage = 1; stage <= 3; ++stage) {
    Item(app::StageCommand(stage))->trigger();
    Drop("OptionsMenu");
    EXPECT_TRUE(Item(TCommand::SIUnits)->isChecked()) << stage;
    EXPECT_NEAR(static_cast<double>(ProgramData->FreeHeight), 3.048 * stage, 1e-9) << stage;
  }

  ASSERT_TRUE(form->Files().Save());
  const std::string text = testsupport::ReadBytes(ProgramData->FileName);
  // Each stage's control line follows its first line and begins with its system.
  for (const std::string first : {"New Wall\r\n", " Stage No : 2\r\n", " Stage No : 3\r\n"}) {
    const std::size_t at = text.find(first);
    ASSERT_NE(at, std::string::npos) << first;
    EXPECT_EQ(text.substr(at + first.size(), 2), "2 ") << first;
  }
}

TEST_F(MainMenusTest, GeneratedPYCurvesAreClampedThenFlipped) {
  // The value is clamped to 0..1 and then flipped: 5 clamps to 1 and becomes 0, -3 clamps to 0 and
  // becomes 1.
  for (const auto& [before, after] : {std::pair{1, 0}, {0, 1}, {5, 0}, {-3, 1}}) {
    ProgramData->GeneratePYCurves = before;
    Item(TCommand::OptionsKPYOP)->trigger();
    EXPECT_EQ(ProgramData->GeneratePYCurves, after) << before;
  }
}

TEST_F(MainMenusTest, LongTermAnalysisSwapsTheDataItemsAndBlocksStages) {
  Item(TCommand::OptionsLong)->trigger();
  EXPECT_TRUE(ProgramData->LongTermAnalysis);
  // The toolbar button is disabled at once, without any menu drop.
  EXPECT_FALSE(Item(TCommand::SpeedButton7)->isEnabled());  // the toolbar follows at once
  Drop("DataMenu");
  // Long-term analysis hides the axial loads item and shows the soil layer submenu instead.
  EXPECT_FALSE(Item(TCommand::DataAxLoads)->isVisible());
  EXPECT_TRUE(Menu("SoilLayerDataMenu")->menuAction()->isVisible());
  Drop("OptionsMenu");
  EXPECT_FALSE(Item(TCommand::OptionsStaged)->isEnabled());
  EXPECT_EQ(ProgramData->LongTermMarker, 9);
}

TEST_F(MainMenusTest, TheEarthPressureMenuStartsAtUserInput) {
  DroppedMenu options(Menu("OptionsMenu"));
  // The submenu is dropped from within the open Options menu, as the user reaches it.
  DroppedMenu earthPressure(Menu("OptionsKoutpt"), &options);
  EXPECT_EQ(ProgramData->EarthPressureOption, 1);
  EXPECT_TRUE(Item(TCommand::Userinput)->isChecked());
  // Choosing the trapezoid item sets option 3.
  earthPressure.Choose(Item(TCommand::Gentrape));
  EXPECT_EQ(ProgramData->EarthPressureOption, 3);
}

TEST_F(MainMenusTest, OnlyTheGraphicsMenuLeavesTheActiveChildAlone) {
  auto* child = new TCommittingChild;
  form->MdiArea()->addSubWindow(child)->show();
  form->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
  child->commits = 0;
  // Dropping the Graphics menu never commits the child; each of the other five menus commits it
  // once.
  Drop("GraphicsMenu");
  EXPECT_EQ(child->commits, 0);
  for (const char* menu : {"FileMenu", "DataMenu", "OptionsMenu", "ComputationMenu", "ArrangeMenu"}) Drop(menu);
  EXPECT_EQ(child->commits, 5);
}

// A refused commit holds for the menu that asked for it: the item chosen
// from it stops without asking again, and once the menu has closed the
// next menu and the next command ask afresh.
TEST_F(MainMenusTest, ARefusedCommitLastsUntilItsMenuHasClosed) {
  auto* child = new TCommittingChild;
  form->MdiArea()->addSubWindow(child)->show();
  form->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
  child->commits = 0;
  child->refuses = true;
  ProgramData->Title = "Kept";
  SetProjectModified(false);

  // The menu's drop asks once and is refused; New then stops without asking again, so the title
  // stays.
  testsupport::ChooseFromMenu(Menu("FileMenu"), Item(TCommand::FileNew));
  EXPECT_EQ(child->commits, 1);
  EXPECT_EQ(ProgramData->Title, "Kept");

  // After the File menu closed, the next menu asks afresh.
  Drop("DataMenu");
  EXPECT_EQ(child->commits, 2);

  child->refuses = false;
  // A command from the keyboard asks too; this time the commit passes and New resets the title.
  Item(TCommand::FileNew)->trigger();  // from the keyboard
  EXPECT_EQ(child->commits, 3);
  EXPECT_EQ(ProgramData->Title, "New Wall");
}

TEST_F(MainMenusTest, TheWindowListNamesEachWindowAndBringsItUp) {
  auto* first = new QWidget;
  // An "&" in a caption is doubled in the item text, so it shows as a letter and makes no
  // mnemonic.
  first->setWindowTitle(QStringLiteral("Soil & Rock"));
  auto* second = new QWidget;
  second->setWindowTitle(QStringLiteral("Soil & Rock"));  // the same caption
  QMdiSubWindow* firstFrame = form->MdiArea()->addSubWindow(first);
  QMdiSubWindow* secondFrame = form->MdiArea()->addSubWindow(second);
  firstFrame->show();
  secondFrame->show();
  form->MdiArea()->setActiveSubWindow(firstFrame);

  QMenu* menu = Menu("ArrangeMenu");
  QList<QAction*> listed;
  {
    DroppedMenu window(menu);
    // The window items are the visible checkable actions of the menu.
    for (QAction* item : menu->actions())
      if (item->isVisible() && item->isCheckable()) listed.append(item);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0]->text(), "Soil && Rock");
    EXPECT_TRUE(listed[0]->isChecked());
    EXPECT_FALSE(listed[1]->isChecked());
    // Choosing the second item activates its frame, although both share one caption.
    window.Choose(listed[1]);
  }
  EXPECT_EQ(form->MdiArea()->activeSubWindow(), secondFrame);
  DroppedMenu window(menu);
  // The checks follow the active window when the menu drops again.
  EXPECT_FALSE(listed[0]->isChecked());
  EXPECT_TRUE(listed[1]->isChecked());
}

TEST_F(MainMenusTest, TheWindowListFollowsTheChildrenUpToFifty) {
  QMenu* menu = Menu("ArrangeMenu");
  const auto listed = [menu] {
    QList<QAction*> items;
    for (QAction* item : menu->actions())
      if (item->isVisible() && item->isCheckable()) items.append(item);
    return items;
  };
  // The separator named N1 shows only while there are windows to list.
  const auto separatorShown = [menu] { return menu->findChild<QAction*>(QStringLiteral("N1"))->isVisible(); };
  testsupport::DropAndClose(menu);
  EXPECT_TRUE(listed().isEmpty());
  EXPECT_FALSE(separatorShown());

  QList<QMdiSubWindow*> frames;
  // 52 children, two more than the list holds.
  for (int i = 1; i <= 52; ++i) {
    auto* child = new QWidget;
    child->setWindowTitle(QStringLiteral("Table %1").arg(i));
    frames.append(form->MdiArea()->addSubWindow(child));
    frames.back()->show();
  }
  {
    DroppedMenu window(menu);
    const QList<QAction*> all = listed();
    // The list stops at 50 items, in the order the windows were added.
    ASSERT_EQ(all.size(), 50);
    EXPECT_EQ(all.front()->text(), "Table 1");
    EXPECT_EQ(all.back()->text(), "Table 50");
    EXPECT_TRUE(separatorShown());
    window.Choose(all[49]);
  }
  EXPECT_EQ(form->MdiArea()->activeSubWindow(), frames[49]);

  // Fewer children hide the items past them; the rest still bring theirs up.
  for (int i = 51; i >= 2; --i) frames[i]->close();
  Settle();
  DroppedMenu window(menu);
  ASSERT_EQ(listed().size(), 2);
  EXPECT_EQ(listed()[1]->text(), "Table 2");
  window.Choose(listed()[1]);
  EXPECT_EQ(form->MdiArea()->activeSubWindow(), frames[1]);
}

}  // namespace

namespace {

class GraphicsMenuTest : public MainMenusTest {
 protected:
  GraphicsMenuTest() {
    // A project with its plot file beside it, so results are loaded and the graph items are
    // enabled; the read's notice is then cleared.
    WriteProject("english.kv4d");
    std::filesystem::copy_file(testsupport::FixturePath("plot/english.kv4p"), dir.File("english.kv4p"));
    form->Files().OpenFileName(dir.File("english.kv4d"), std::nullopt);
    prompt.shown.clear();
  }

  // Only visible menu bar titles are collected, since the Plot menu is hidden rather than removed.
  QStringList MenuBarTitles() const {
    QStringList titles;
    for (QAction* item : form->menuBar()->actions())
      if (item->isVisible()) titles << item->text();
    return titles;
  }
};

TEST_F(GraphicsMenuTest, AGraphOpensWithItsPlotMenuBetweenOptionsAndStages) {
  DroppedMenu graphics(Menu("GraphicsMenu"));
  ASSERT_TRUE(Item(TCommand::CompDef)->isEnabled());
  EXPECT_TRUE(Item(TCommand::CompCombine)->isEnabled());
  graphics.Choose(Item(TCommand::CompDef));
  QMdiSubWindow* graph = form->MdiArea()->activeSubWindow();
  ASSERT_NE(graph, nullptr);
  const QStringList titles = MenuBarTitles();
  ASSERT_TRUE(titles.contains("&Plot")) << titles.join(' ').toStdString();
  // The Plot menu appears directly after the Options menu.
  EXPECT_EQ(titles.indexOf("&Plot"), titles.indexOf("&Options") + 1);

  graph->close();
  Settle();
  EXPECT_FALSE(MenuBarTitles().contains("&Plot"));
  // Closing the graph hides the Plot menu; triggering again makes a new graph window.
  Item(TCommand::CompDef)->trigger();  // made again after it was closed
  EXPECT_NE(form->MdiArea()->activeSubWindow(), nullptr);
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();
}

TEST_F(GraphicsMenuTest, TheWindowListNamesEachGraphByItsCaption) {
  testsupport::ChooseFromMenu(Menu("GraphicsMenu"), Item(TCommand::CompDef));
  QMdiSubWindow* deflection = form->MdiArea()->activeSubWindow();
  testsupport::ChooseFromMenu(Menu("GraphicsMenu"), Item(TCommand::CompCombine));
  QMdiSubWindow* combined = form->MdiArea()->activeSubWindow();
  ASSERT_NE(deflection, combined);
  EXPECT_EQ(deflection->windowTitle(), "Deflection vs Depth");
  EXPECT_EQ(combined->windowTitle(), "Earth Pressure Combined");
  // The mouse over a graph puts the position into its caption only.
  QMouseEvent move(QEvent::MouseMove, QPointF(60, 60), QPointF(60, 60), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(combined->widget(), &move);
  ASSERT_TRUE(combined->windowTitle().startsWith("Earth Pressure Combined X: "))
      << combined->windowTitle().toStdString();

  QMenu* menu = Menu("ArrangeMenu");
  DroppedMenu window(menu);
  QStringList listed;
  for (QAction* item : menu->actions())
    if (item->isVisible() && item->isCheckable()) listed << item->text();
  // The window list shows each graph's base caption, without the position the mouse added.
  EXPECT_EQ(listed, QStringList({"Deflection vs Depth", "Earth Pressure Combined"}));
  EXPECT_TRUE(prompt.shown.empty()) << prompt.Last();
}

TEST_F(GraphicsMenuTest, WithoutResultsNoGraphIsOffered) {
  // New drops the loaded results, so no graph item stays enabled.
  form->Files().New();
  Drop("GraphicsMenu");
  for (TCommand command : {TCommand::Comppy, TCommand::CompDef, TCommand::DefMomShear, TCommand::CompCombine})
    EXPECT_FALSE(Item(command)->isEnabled()) << CommandInfo(command).Name;
}

}  // namespace
