/*
 * Checks three helpers: turning the editor setting into a program and its options, naming the file
 * each editor command hands over, and placing the help documents in the program folder.
 * EditorProgram is given a predicate that answers whether a string names a program, so the cases
 * decide that without touching the file system. Each case runs under SCOPED_TRACE so a failure
 * shows which input broke.
 */
#include "app/help/editor_command.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/help/help_documents.h"

namespace {

using app::EditorProgram;
using app::TEditorFile;

// One setting, whether the predicate accepts the whole setting as a program, and the expected
// split; nullopt means no editor is set.
struct ProgramCase {
  const char* setting;
  bool settingNamesProgram;
  std::optional<app::TEditorProgram> expected;
};

TEST(EditorProgramTest, SettingBecomesProgramAndOptions) {
  const std::vector<ProgramCase> cases = {
      {"", false, std::nullopt},
      {" \t ", false, std::nullopt},
      {"/usr/bin/gedit", true, app::TEditorProgram{"/usr/bin/gedit", {}}},
      // A program whose folder holds blanks stays one word, unquoted.
      {"/opt/Text Tools/edit", true, app::TEditorProgram{"/opt/Text Tools/edit", {}}},
      {"/opt/Text Tools/edit", false, app::TEditorProgram{"/opt/Text", {"Tools/edit"}}},
      {"\"/opt/Text Tools/edit\" --new-window", false, app::TEditorProgram{"/opt/Text Tools/edit", {"--new-window"}}},
      {"  kate   -n  ", false, app::TEditorProgram{"kate", {"-n"}}},
      {"ed \"a b\"c \"\"", false, app::TEditorProgram{"ed", {"a bc", ""}}},
      // Nothing a shell would act on means anything here.
      {"vi $HOME;rm *", false, app::TEditorProgram{"vi", {"$HOME;rm", "*"}}},
  };
  for (const ProgramCase& c : cases) {
    // Only the whole setting, as it stands, names the program.
    const auto editor = EditorProgram(
        c.setting, [&](const std::string& program) { return c.settingNamesProgram && program == c.setting; });
    SCOPED_TRACE(c.setting);
    // Empty and whitespace-only settings give no program. Presence is checked first so the
    // dereferences below never touch an empty optional.
    ASSERT_EQ(editor.has_value(), c.expected.has_value());
    if (!editor) continue;
    EXPECT_EQ(editor->Program, c.expected->Program);
    EXPECT_EQ(editor->Options, c.expected->Options);
  }
}

TEST(EditorFileNameTest, EachCommandItsFileByAbsoluteName) {
  struct Case {
    TEditorFile file;
    const char* expected;
  };
  // Only the command's kind picks the extension. The same project name becomes .kv4d, .kv4r or
  // .kv4o, with its blanks and quotes kept as they are.
  for (const Case& c : {Case{TEditorFile::Input, "/work/My Walls/wall \"A\".kv4d"},
                        Case{TEditorFile::RunNotes, "/work/My Walls/wall \"A\".kv4r"},
                        Case{TEditorFile::Output, "/work/My Walls/wall \"A\".kv4o"}})
    EXPECT_EQ(app::EditorFileName(c.file, "/work/My Walls/wall \"A\".kv4d"), c.expected);

  // A project never saved is named relative to the current folder.
  const std::string current = std::filesystem::current_path().string();
  // NewWall.kv4d has no folder, so the current path and a slash go in front and the extension
  // becomes .kv4o.
  EXPECT_EQ(app::EditorFileName(TEditorFile::Output, "NewWall.kv4d"), current + "/NewWall.kv4o");
}

TEST(HelpDocumentsTest, DocumentsLieInTheProgramFolder) {
  struct Case {
    const char* folder;
    app::THelpDocument document;
    const char* expected;
  };
  // The second folder already ends in a slash and still yields a single slash before the document
  // name.
  for (const Case& c :
       {Case{"/opt/korven", app::THelpDocument::Contents, "/opt/korven/KORVEN_2012.chm"},
        Case{"/opt/korven/", app::THelpDocument::UsersManual, "/opt/korven/KORVEN 2012 Users Manual.pdf"},
        Case{"/opt/korven", app::THelpDocument::TechnicalManual, "/opt/korven/KorvenTechnicalManual.bat"}})
    EXPECT_EQ(app::HelpDocumentPath(c.folder, c.document), c.expected);
}

}  // namespace
