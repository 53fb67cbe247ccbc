#pragma once
// A prompter for tests: records every box shown and answers questions and
// file dialogs from queues. A question with no scripted answer is recorded
// as unexpected and answered Cancel (or No), so nothing ever blocks.

#include <deque>
#include <string>
#include <vector>

#include "platform/prompt.h"

namespace platform {

struct PromptRecord {
  enum Kind { Information, Plain, YesNo, YesNoCancel, OpenFile, SaveFile } kind;
  std::string text;               // message, or the dialog's title
  FileDialogRequest request;      // for file dialogs
};

class ScriptedPrompter final : public Prompter {
 public:
  ScriptedPrompter();             // registers itself
  ~ScriptedPrompter() override;   // restores the prompter it replaced

  std::deque<Answer> answers;
  std::deque<std::optional<FileChoice>> files;
  std::vector<PromptRecord> shown;
  int unexpected = 0;

  void Information(const std::string& text) override;
  void Plain(const std::string& text) override;
  Answer YesNo(const std::string& text) override;
  Answer YesNoCancel(const std::string& text) override;
  std::optional<FileChoice> OpenFile(const FileDialogRequest& request) override;
  std::optional<FileChoice> SaveFile(const FileDialogRequest& request) override;

  // Texts of the boxes shown, in order.
  std::vector<std::string> Texts() const;
  // The last box's text, or empty when none was shown.
  std::string Last() const;

 private:
  Answer NextAnswer(Answer fallback);
  std::optional<FileChoice> NextFile();
  Prompter* previous_;
};

}  // namespace platform
