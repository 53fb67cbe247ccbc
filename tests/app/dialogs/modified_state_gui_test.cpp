// What marks the project modified, dialog by dialog: loading never does;
// the user's edits in the wall properties and material fields and the clicks
// of the option boxes do at once; every other dialog marks it when its commit
// changes a stored value. The editor path is a setting and marks nothing.

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <functional>

#include "app/dialogs/widgets/analysis_dialog.h"
#include "app/dialogs/widgets/input_dialogs.h"
#include "app/dialogs/widgets/material_dialog.h"
#include "app/dialogs/widgets/option_table_dialog.h"
#include "app/dialogs/widgets/surcharge_dialog.h"
#include "app/dialogs/widgets/title_dialog.h"
#include "app/dialogs/widgets/wall_configuration_dialog.h"
#include "app/dialogs/widgets/wall_properties_dialog.h"
#include "dialog_fixture.h"

namespace {

struct ModifiedCase {
  const char* dialog;
  std::function<QWidget*()> show;
  // The user's edit; nullptr for a dialog with nothing to edit.
  std::function<void(QWidget*)> edit;
  bool markedByTheEdit;
  bool markedByTheCommit;
};

template <class Dialog>
std::function<void(QWidget*)> Edit(std::function<void(Dialog&)> edit) {
  return [edit](QWidget* window) { edit(*static_cast<Dialog*>(window)); };
}

std::string editorPath = "/usr/bin/vi";

}  // namespace

using ModifiedStateTest = DialogTest;

TEST_F(ModifiedStateTest, EachDialogMarksTheProjectAsItsRulesSay) {
  const ModifiedCase cases[] = {
      {"title", [] { return app::ShowTitleDialog(); },
       Edit<app::TdlgTitle>([](auto& d) { QTest::keyClicks(d.TitleMemo, "!"); }), false, true},
      {"options",
       [] {
         return app::ShowOptionsDialog({[] { return editorPath; }, [](auto& p) { editorPath = p; }});
       },
       Edit<app::TDlgOptions>([](auto& d) { QTest::keyClicks(d.EdtWord, "m"); }), false, false},
      {"wall properties", [] { return app::ShowWallPropertiesDialog(); },
       Edit<app::TDlgProp>([](auto& d) { Type(d.deXLN, "50"); }), true, true},
      {"wall configuration", [] { return app::ShowWallConfigurationDialog(); },
       Edit<app::TdlgCSD>([](auto& d) { Type(d.deGw, "0.8"); }), false, true},
      {"surcharge", [] { return app::ShowSurchargeDialog(); }, nullptr, false, false},
      {"springs", [] { return app::ShowSpringDialog(); }, Edit<app::TDlgSpring>([](auto& d) { d.Check->click(); }),
       true, true},
      {"concentrated loads", [] { return app::ShowConcentratedLoadsDialog(); },
       Edit<app::TDlgConLoads>([](auto& d) { d.Check->click(); }), true, true},
      {"analysis type", [] { return app::ShowAnalysisTypeDialog(); },
       // the click itself commits
       Edit<app::TRadioAnalysis>([](auto& d) { d.Items[2]->click(); }), true, false},
      {"materials", [] { return app::ShowMaterialDialog(); },
       Edit<app::TDlgMat>([](auto& d) { Type(d.deFC1, "4000"); }), true, true},
  };
  for (const ModifiedCase& c : cases) {
    NewProject();
    ProgramData->AnalysisType = 2;            // the material fields are open to edits
    ProgramData->ApplyLateralSprings = true;  // loading ticks the spring box
    QWidget* dialog = c.show();
    form->DeactivateActiveChild();
    EXPECT_FALSE(IsProjectModified()) << c.dialog << ": loading and committing unchanged values";
    if (!c.edit) {
      EXPECT_TRUE(Close(dialog)) << c.dialog;
      continue;
    }
    c.edit(dialog);
    EXPECT_EQ(IsProjectModified(), c.markedByTheEdit) << c.dialog << ": the edit";
    SetProjectModified(false);
    form->DeactivateActiveChild();
    EXPECT_EQ(IsProjectModified(), c.markedByTheCommit) << c.dialog << ": the commit";
    SetProjectModified(false);
    EXPECT_TRUE(Close(dialog)) << c.dialog;
    EXPECT_FALSE(IsProjectModified()) << c.dialog << ": closing after the commit";
  }
  EXPECT_EQ(editorPath, "/usr/bin/vim");
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(ModifiedStateTest, AValueTheLoadBroughtToItsBoundIsStoredWithoutMarking) {
  NewProject();
  ASSERT_EQ(ProgramData->Increments, 0);  // shown as the bound 1
  QWidget* dialog = app::ShowWallPropertiesDialog();
  form->DeactivateActiveChild();
  EXPECT_EQ(ProgramData->Increments, 1);
  EXPECT_FALSE(IsProjectModified());
  EXPECT_TRUE(Close(dialog));
}
