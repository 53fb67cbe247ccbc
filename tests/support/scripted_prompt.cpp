/*
 * Stands in for the program's prompter while the object lives: the constructor saves the current
 * prompter and installs this one, and the destructor puts the saved one back. Every prompt is
 * recorded in shown with its kind and text, and each file dialog with its request too. Answers and
 * file choices are taken in order from the front of the answers and files queues. When a queue is
 * empty, the call counts one in unexpected and gives the no-choice result: No, Cancel or no file.
 */
#include "support/scripted_prompt.h"

namespace testsupport {

using platform::Answer;
using platform::FileChoice;
using platform::FileDialogRequest;

ScriptedPrompter::ScriptedPrompter() : previous_(&platform::Prompt()) { platform::SetPrompter(this); }

ScriptedPrompter::~ScriptedPrompter() { platform::SetPrompter(previous_); }

void ScriptedPrompter::Information(const std::string& text) { shown.push_back({PromptRecord::Information, text, {}}); }

void ScriptedPrompter::Plain(const std::string& text) { shown.push_back({PromptRecord::Plain, text, {}}); }

Answer ScriptedPrompter::YesNo(const std::string& text) {
  shown.push_back({PromptRecord::YesNo, text, {}});
  return NextAnswer(Answer::No);
}

Answer ScriptedPrompter::YesNoCancel(const std::string& text) {
  shown.push_back({PromptRecord::YesNoCancel, text, {}});
  return NextAnswer(Answer::Cancel);
}

std::optional<FileChoice> ScriptedPrompter::OpenFile(const FileDialogRequest& request) {
  shown.push_back({PromptRecord::OpenFile, request.title, request});
  return NextFile();
}

std::optional<FileChoice> ScriptedPrompter::SaveFile(const FileDialogRequest& request) {
  shown.push_back({PromptRecord::SaveFile, request.title, request});
  return NextFile();
}

std::vector<std::string> ScriptedPrompter::Texts() const {
  std::vector<std::string> texts;
  for (const auto& record : shown) texts.push_back(record.text);
  return texts;
}

// An empty string when nothing has been shown yet.
std::string ScriptedPrompter::Last() const { return shown.empty() ? std::string() : shown.back().text; }

// fallback is what the prompt gives when no answer was queued: No for YesNo and Cancel for
// YesNoCancel.
Answer ScriptedPrompter::NextAnswer(Answer fallback) {
  if (answers.empty()) {
    ++unexpected;
    return fallback;
  }
  Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

std::optional<FileChoice> ScriptedPrompter::NextFile() {
  if (files.empty()) {
    ++unexpected;
    return std::nullopt;
  }
  auto choice = files.front();
  files.pop_front();
  return choice;
}

}  // namespace testsupport
