/*
 * Keeps the registered prompter in a pointer local to this file and falls back to a silent one
 * that shows nothing, answers No or Cancel and cancels each file dialog.
 */
#include "platform/prompt.h"

namespace platform {
namespace {

class SilentPrompter final : public Prompter {
 public:
  void Information(const std::string&) override {}
  void Plain(const std::string&) override {}
  Answer YesNo(const std::string&) override { return Answer::No; }
  Answer YesNoCancel(const std::string&) override { return Answer::Cancel; }
  std::optional<FileChoice> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
  std::optional<FileChoice> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
};

SilentPrompter silent;
Prompter* current = nullptr;

}  // namespace

Prompter& Prompt() { return current ? *current : silent; }

// Passing nullptr brings the silent prompter back; the pointer is not owned, so the prompter must
// outlive its use.
void SetPrompter(Prompter* prompter) { current = prompter; }

}  // namespace platform
