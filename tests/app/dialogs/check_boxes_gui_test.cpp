// Check boxes and radio items react to the user's change whichever way it
// comes: a click, the keyboard, or an assistive tool (a screen reader)
// working the box through its accessible toggle. A load is no change.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <functional>

#include "app/dialogs/widgets/analysis_dialog.h"
#include "app/dialogs/widgets/input_dialogs.h"
#include "app/dialogs/widgets/option_table_dialog.h"
#include "dialog_fixture.h"
#include "project/widgets/stage_dialog.h"
#include "support/gui_steps.h"

namespace {

enum class TRoute { Mouse, Keyboard, Accessibility };

const char* RouteName(TRoute route) {
  switch (route) {
    case TRoute::Mouse: return "mouse";
    case TRoute::Keyboard: return "keyboard";
    case TRoute::Accessibility: return "accessibility";
  }
  return "";
}

void Change(QAbstractButton* button, TRoute route) {
  switch (route) {
    case TRoute::Mouse:
      // On the box itself: a wide check box reacts only over its box and text.
      QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height() / 2, button->height() / 2));
      return;
    case TRoute::Keyboard:
      button->setFocus();
      QTest::keyClick(button, Qt::Key_Space);
      return;
    case TRoute::Accessibility: {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
      ASSERT_NE(accessible, nullptr);
      QAccessibleActionInterface* actions = accessible->actionInterface();
      ASSERT_NE(actions, nullptr);
      ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
      actions->doAction(QAccessibleActionInterface::toggleAction());
      return;
    }
  }
}

}  // namespace

class CheckBoxesTest : public DialogTest {
 protected:
  // The box or item the user changes, in its freshly loaded window, and
  // the window's reaction once it is changed.
  struct TCase {
    const char* what;
    std::function<QAbstractButton*()> open;
    std::function<void()> check;
  };

  QAbstractButton* OpenOption(app::TOptionTableDialog* dialog) {
    option = dialog;
    return dialog->Check;
  }
  void CheckOption() const {
    EXPECT_TRUE(option->Button->isEnabled());
    EXPECT_TRUE(IsProjectModified());
  }

  app::TOptionTableDialog* option = nullptr;
};

TEST_F(CheckBoxesTest, EveryRouteOfChangeIsReactedTo) {
  const TCase cases[] = {
      {"springs", [this] { return OpenOption(app::ShowSpringDialog()); }, [this] { CheckOption(); }},
      {"concentrated loads", [this] { return OpenOption(app::ShowConcentratedLoadsDialog()); },
       [this] { CheckOption(); }},
      {"analysis type", []() -> QAbstractButton* { return app::ShowAnalysisTypeDialog()->Items[2]; },
       [] {
         EXPECT_EQ(ProgramData->AnalysisType, 3);
         EXPECT_EQ(ProgramData->AnalysisSubtype, 1);
         EXPECT_TRUE(IsProjectModified());
       }},
      {"staged construction",
       [this]() -> QAbstractButton* {
         ShowStagedDialog(form.get(), false);
         StagedDialog()->move(0, 0);  // inside the screen, for the mouse
         EXPECT_TRUE(QTest::qWaitForWindowActive(StagedDialog()));
         testsupport::Settle();  // the activation reaches the window before the user looks
         EXPECT_FALSE(StagedDialog()->deStage->isEnabled());
         return StagedDialog()->StageAnalysis;
       },
       [] {
         const TDlgStaged& dialog = *StagedDialog();
         EXPECT_TRUE(dialog.deStage->isEnabled());
         EXPECT_EQ(dialog.deStage->Number(), 2.0L);
         EXPECT_TRUE(dialog.UpDown1Up->isEnabled());
       }},
  };
  for (const TCase& c : cases) {
    for (const TRoute route : {TRoute::Mouse, TRoute::Keyboard, TRoute::Accessibility}) {
      SCOPED_TRACE(std::string(c.what) + " by " + RouteName(route));
      QAbstractButton* button = c.open();
      ASSERT_FALSE(button->isChecked());
      SetProjectModified(false);
      Change(button, route);
      EXPECT_TRUE(button->isChecked());
      c.check();
      delete StagedDialog();
      form->CloseAllChildren();
      testsupport::Settle();
      ProgramData->ApplyLateralSprings = false;
      ProgramData->ApplyConcentratedLoads = false;
      ProgramData->AnalysisType = 1;
    }
  }
}

// What the dialogs show when they load is the project's state, not a change.
TEST_F(CheckBoxesTest, LoadingChangesNothing) {
  ProgramData->ApplyConcentratedLoads = true;
  ProgramData->AnalysisType = 3;
  ProgramData->AnalysisSubtype = 0;
  app::TDlgConLoads* loads = app::ShowConcentratedLoadsDialog();
  app::TRadioAnalysis* analysis = app::ShowAnalysisTypeDialog();
  EXPECT_TRUE(loads->Check->isChecked());
  EXPECT_TRUE(analysis->Items[3]->isChecked());

  // Loaded again as another stage would be: the box clears, the item moves.
  ProgramData->ApplyConcentratedLoads = false;
  ProgramData->AnalysisSubtype = 1;
  NotifyProjectChange(TProjectChange::StageLoaded);
  EXPECT_FALSE(loads->Check->isChecked());
  EXPECT_FALSE(loads->Button->isEnabled());
  EXPECT_TRUE(analysis->Items[2]->isChecked());
  EXPECT_EQ(ProgramData->AnalysisSubtype, 1);
  EXPECT_FALSE(IsProjectModified());
}
