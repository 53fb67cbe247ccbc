#pragma once
// A prompter for tests: records every box shown and answers questions and
// file dialogs from queues. A question with no scripted answer is recorded
// as unexpected and answered Cancel (or No), so nothing ever blocks.

#include <deque>
#include <string>
#include <vector>

#include "platform/prompt.h"

namespace testsupport {

struct PromptRecord {
  enum Kind { Information, Plain, YesNo, YesNoCancel, OpenFile, SaveFile } kind;
  std::string text;                     // message, or the dialog's title
  platform::FileDialogRequest request;  // for file dialogs
};

class ScriptedPrompter final : public platform::Prompter {
 public:
  ScriptedPrompter();            // registers itself
  ~ScriptedPrompter() override;  // restores the prompter it replaced

  std::deque<platform::Answer> answers;
  std::deque<std::optional<platform::FileChoice>> files;
  std::vector<PromptRecord> shown;
  int unexpected = 0;

  void Information(const std::string& text) override;
  void Plain(const std::string& text) override;
  platform::Answer YesNo(const std::string& text) override;
  platform::Answer YesNoCancel(const std::string& text) override;
  std::optional<platform::FileChoice> OpenFile(const platform::FileDialogRequest& request) override;
  std::optional<platform::FileChoice> SaveFile(const platform::FileDialogRequest& request) override;

  // Texts of the boxes shown, in order.
  std::vector<std::string> Texts() const;
  // The last box's text, or empty when none was shown.
  std::string Last() const;

 private:
  platform::Answer NextAnswer(platform::Answer fallback);
  std::optional<platform::FileChoice> NextFile();
  platform::Prompter* previous_;
};

}  // namespace testsupport
