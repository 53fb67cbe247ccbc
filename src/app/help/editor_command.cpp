/*
 * Turns the editor setting into a program and its options, and names the file to open.
 * CommandWords splits text at blanks that stand outside double quotes. EditorProgram first asks
 * namesProgram whether the whole setting is one program, so a path containing blanks works without
 * quotes, and only otherwise splits it.
 */
#include "app/help/editor_command.h"

#include "project/project_file_names.h"

namespace app {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Blanks outside double quotes separate words; the quotes themselves go.
std::vector<std::string> CommandWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') {
      // A quote starts a word even when nothing follows it, so "" yields an empty word. For
      // example, ed "a b" c gives ed, a b and c.
      quoted = !quoted;
      inWord = true;
    } else if (IsBlank(c) && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  // Keeps a last word that has no blank after it.
  if (inWord) words.push_back(word);
  return words;
}

}  // namespace

std::string EditorFileName(TEditorFile file, const std::string& projectFileName) {
  switch (file) {
    case TEditorFile::RunNotes: return AbsoluteFileName(RunNotesFileName(projectFileName));
    case TEditorFile::Output: return AbsoluteFileName(OutputFileName(projectFileName));
    case TEditorFile::Input: break;
  }
  return AbsoluteFileName(projectFileName);
}

std::optional<TEditorProgram> EditorProgram(const std::string& editorPath, const TProgramCheck& namesProgram) {
  std::vector<std::string> words = CommandWords(editorPath);
  // A setting of only blanks gives no program.
  if (words.empty()) return std::nullopt;
  // Checked before any splitting, so a program path with blanks stays whole.
  if (namesProgram(editorPath)) return TEditorProgram{editorPath, {}};
  TEditorProgram editor{words.front(), {}};
  editor.Options.assign(words.begin() + 1, words.end());
  return editor;
}

}  // namespace app
