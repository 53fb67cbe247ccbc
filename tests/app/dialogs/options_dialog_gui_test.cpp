// The control options window: the editor's path.

#include "app/dialogs/widgets/options_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/dialogs/widgets/input_dialogs.h"
#include "dialog_fixture.h"

// Gives ShowOptionsDialog a getter and setter over the fixture's own path string, which starts as
// /usr/bin/vi. Tests can then read the committed path directly.
class OptionsDialogTest : public DialogTest {
 protected:
  app::TDlgOptions* Show() {
    return app::ShowOptionsDialog({[this] { return path; }, [this](const std::string& p) { path = p; }});
  }
  std::string path = "/usr/bin/vi";
};

TEST_F(OptionsDialogTest, ThePathIsCommittedBeforeAMenuAndMarksNothing) {
  app::TDlgOptions* options = Show();
  EXPECT_EQ(Text(options->EdtWord), "/usr/bin/vi");
  options->EdtWord->setText("/opt/editor/bin/edit");
  // Deactivation hands the path to the setter. It is a setting, so the project stays unmodified.
  form->DeactivateActiveChild();
  EXPECT_EQ(path, "/opt/editor/bin/edit");
  EXPECT_FALSE(IsProjectModified());

  // A unit switch shows the stored path again.
  options->EdtWord->setText("typed");
  // The unit switch reloads the field through the getter, which drops the uncommitted text.
  ProgramData->SetUnits(2);
  EXPECT_EQ(Text(options->EdtWord), "/opt/editor/bin/edit");
}

TEST_F(OptionsDialogTest, BrowseIsPresetToThePathAndOnlyAChoiceChangesIt) {
  app::TDlgOptions* options = Show();
  // A queued nullopt answers the file prompt with no choice, so the field keeps its text.
  prompt.files.emplace_back(std::nullopt);
  options->BtnBrowse->click();
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.shown[0].kind, testsupport::PromptRecord::OpenFile);
  EXPECT_EQ(prompt.shown[0].request.fileName, "/usr/bin/vi");
  // The prompt opens at the current path with two filters, programs and all files, and the path's
  // extension picks between them.
  EXPECT_EQ(prompt.shown[0].request.filter, "Programs|*.exe;*.com|All Files (*.*)|*");
  EXPECT_EQ(Text(options->EdtWord), "/usr/bin/vi");

  // A chosen file fills the field at once, but it reaches the setter only when the dialog is left.
  prompt.files.emplace_back(platform::FileChoice{"/usr/bin/nano", 2});
  options->BtnBrowse->click();
  EXPECT_EQ(Text(options->EdtWord), "/usr/bin/nano");
  EXPECT_EQ(path, "/usr/bin/vi") << "committed only when the dialog is left";
  EXPECT_TRUE(Close(options));
  EXPECT_EQ(path, "/usr/bin/nano");
}

// The path is the file system's bytes in the setting and in the dialogs,
// whatever the field shows.
TEST_F(OptionsDialogTest, APathWithUmlautsKeepsTheFileSystemsBytes) {
  // The stored path is UTF-8 bytes. The field shows them decoded, the browse prompt gets the bytes
  // unchanged, and a typed path reaches the setter re-encoded.
  path = "/opt/Edit\xc3\xb6r/vi";
  app::TDlgOptions* options = Show();
  EXPECT_EQ(options->EdtWord->text(), QString::fromUtf8("/opt/Editör/vi"));

  prompt.files.emplace_back(platform::FileChoice{"/opt/W\xc3\xa4nde/edit", 2});
  options->BtnBrowse->click();
  EXPECT_EQ(prompt.shown.back().request.fileName, "/opt/Edit\xc3\xb6r/vi");
  EXPECT_EQ(options->EdtWord->text(), QString::fromUtf8("/opt/Wände/edit"));

  options->EdtWord->setText(QString::fromUtf8("/opt/Stütz/edit"));
  form->DeactivateActiveChild();
  EXPECT_EQ(path, "/opt/St\xc3\xbctz/edit");
}
