/*
 * Drives the staged-construction dialog through its widgets: the box that turns staging on, the
 * count field with its arrows, OK and Cancel. Each test opens the dialog for a new project whose
 * file name lies in a temporary folder. A test host records the status text and the stages shown,
 * and a scripted prompter captures messages. After the event loop settles, the tests check the
 * project's stage count, the stage files on disk and the dialog's own state. A windowed prompter
 * checks that a message the dialog raises does not reset the entry when the dialog is activated
 * again.
 */
#include "project/widgets/stage_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>

#include "common/widgets/data_edit.h"
#include "project/program_data.h"
#include "project/project_modified.h"
#include "project/stage_test_host.h"
#include "support/fixtures.h"
#include "support/gui_steps.h"
#include "support/scripted_prompt.h"

namespace fs = std::filesystem;

namespace {

class StageDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    NewProject();
    ProgramData->FileName = dir.File("wall.kv4d");
    // FormActivate is called directly so the controls are loaded from the project before any
    // check, without waiting for a window activation.
    ShowStagedDialog(nullptr, false);
    dialog = StagedDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->FormActivate();
  }
  // After OK or Cancel, StagedDialog() is null, and deleting null does nothing, so this teardown
  // also covers a dialog that has already closed.
  void TearDown() override { delete StagedDialog(); }

  long double Field() const { return dialog->deStage->Number(); }

  // The host registers itself for the fixture's lifetime, so status text and stages shown by the
  // dialog's actions land in it.
  testsupport::TempDir dir;
  TStageTestHost host;
  testsupport::ScriptedPrompter prompt;
  TDlgStaged* dialog = nullptr;
};

TEST_F(StageDialogTest, AnUnstagedProjectShowsOneStageUntilTheBoxIsChecked) {
  EXPECT_EQ(dialog->windowTitle(), "Staged Construction Options");
  EXPECT_EQ(dialog->Label5->text(), "Enter the total number of stages (Max. = 5, Min =2)");
  EXPECT_FALSE(dialog->StageAnalysis->isChecked());
  EXPECT_EQ(Field(), 1.0L);
  EXPECT_FALSE(dialog->deStage->isEnabled());
  EXPECT_FALSE(dialog->UpDown1Up->isEnabled());

  // Checking the box raises the count from 1 to the minimum of 2 and enables the field and its
  // arrows.
  dialog->StageAnalysis->click();

  EXPECT_EQ(Field(), 2.0L);
  EXPECT_TRUE(dialog->deStage->isEnabled());
  EXPECT_TRUE(dialog->UpDown1Down->isEnabled());
}

TEST_F(StageDialogTest, TheArrowsStayBetweenTwoAndFive) {
  dialog->StageAnalysis->click();
  // Down at 2 stays at 2. Five Ups from 2 would reach 7, but the count stops at 5.
  dialog->UpDown1Down->click();
  EXPECT_EQ(Field(), 2.0L);
  for (int i = 0; i < 5; ++i) dialog->UpDown1Up->click();
  EXPECT_EQ(Field(), 5.0L);
}

TEST_F(StageDialogTest, OkStagesTheProjectAndCloses) {
  dialog->StageAnalysis->click();
  dialog->UpDown1Up->click();

  dialog->Button1->click();
  // Settle lets the effects of the click that wait on the event loop, such as the dialog closing,
  // happen before the checks.
  testsupport::Settle();

  EXPECT_EQ(StagedDialog(), nullptr);
  EXPECT_EQ(ProgramData->StageCount, 3);
  for (int stage = 1; stage <= 3; ++stage) EXPECT_TRUE(fs::exists(dir.File("wall.st" + std::to_string(stage))));
  EXPECT_EQ(host.status, "Construction Stage Number: 1");
  EXPECT_EQ(host.stagesShown, (TStageTestHost::TStagesShown{3, 1}));
  EXPECT_TRUE(IsProjectModified());

  // Reopening shows the dialog reads the count back from the project: the box is checked and the
  // field holds 3.
  ShowStagedDialog(nullptr, false);
  dialog = StagedDialog();
  dialog->FormActivate();
  EXPECT_TRUE(dialog->StageAnalysis->isChecked());
  EXPECT_EQ(Field(), 3.0L);
}

TEST_F(StageDialogTest, AnInvalidEntryKeepsTheDialogAndTheProject) {
  dialog->StageAnalysis->click();
  // 2.5 is not a whole number, so OK reports it, keeps the dialog open and writes no stage file.
  dialog->deStage->setText("2.5");

  dialog->Button1->click();
  testsupport::Settle();

  EXPECT_NE(StagedDialog(), nullptr);
  EXPECT_EQ(ProgramData->StageCount, 1);
  EXPECT_EQ(prompt.Last(), "Entry must be an integer.");
  EXPECT_FALSE(fs::exists(dir.File("wall.st1")));
}

TEST_F(StageDialogTest, CancelChangesNothing) {
  dialog->StageAnalysis->click();
  dialog->Button2->click();
  testsupport::Settle();
  EXPECT_EQ(StagedDialog(), nullptr);
  EXPECT_EQ(ProgramData->StageCount, 1);
}

// Shows each message in a window of its own over the active one, as the
// real message boxes do, so the dialog is activated again when it closes.
class TWindowedPrompter final : public platform::Prompter {
 public:
  // Installs itself as the prompter for its lifetime and restores the previous one on destruction,
  // so it stacks over the fixture's scripted prompter.
  TWindowedPrompter() : previous_(&platform::Prompt()) { platform::SetPrompter(this); }
  ~TWindowedPrompter() override { platform::SetPrompter(previous_); }
  void Information(const std::string& text) override {
    shown.push_back(text);
    // A plain dialog window owned by the active window takes focus and then closes. Activation is
    // then handed back to the owner, which is what brings the stage dialog's activation handling
    // into play.
    QWidget* owner = QApplication::activeWindow();
    QWidget box(owner, Qt::Dialog);
    box.show();
    box.activateWindow();
    testsupport::Settle();
    box.close();
    if (owner) owner->activateWindow();
    testsupport::Settle();
  }
  void Plain(const std::string& text) override { Information(text); }
  // Fixed answers: No, Cancel, and no file chosen for either file dialog.
  platform::Answer YesNo(const std::string&) override { return platform::Answer::No; }
  platform::Answer YesNoCancel(const std::string&) override { return platform::Answer::Cancel; }
  std::optional<platform::FileChoice> OpenFile(const platform::FileDialogRequest&) override { return {}; }
  std::optional<platform::FileChoice> SaveFile(const platform::FileDialogRequest&) override { return {}; }
  std::vector<std::string> shown;

 private:
  platform::Prompter* previous_;
};

TEST_F(StageDialogTest, ItsOwnMessageLeavesTheEntryAsTyped) {
  TWindowedPrompter windowed;
  dialog->show();
  dialog->activateWindow();
  testsupport::Settle();
  // The dialog must be the active window first, or the reactivation after the message would not be
  // tested.
  ASSERT_EQ(QApplication::activeWindow(), dialog);
  dialog->StageAnalysis->click();
  dialog->deStage->setText(QStringLiteral("9"));

  dialog->Button1->click();

  ASSERT_EQ(windowed.shown.size(), 1u);
  // Once activated again, the dialog must not reload from the project: the box stays checked and
  // the field shows 5, the maximum the message named, not the project's 1.
  EXPECT_EQ(QApplication::activeWindow(), dialog);
  EXPECT_TRUE(dialog->StageAnalysis->isChecked());
  EXPECT_EQ(Field(), 5.0L);  // the bound the message named
  EXPECT_EQ(ProgramData->StageCount, 1);
}

}  // namespace
