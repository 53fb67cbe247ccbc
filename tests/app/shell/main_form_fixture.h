#pragma once
// A main window on a fresh temporary folder (also the current folder) with
// empty settings, and the program's services with a scripted prompter.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/widgets/main_form.h"
#include "app/shell/widgets/program_services.h"
#include "platform/widgets/ansi.h"
#include "platform/widgets/settings.h"
#include "project/program_data.h"
#include "project/project_modified.h"
#include "support/fixtures.h"
#include "support/scripted_prompt.h"

class MainFormTest : public ::testing::Test {
 protected:
  MainFormTest() : previousFolder_(std::filesystem::current_path()) {
    platform::OpenSettings()->clear();
    std::filesystem::current_path(dir.Path());
    form = std::make_unique<app::TMainForm>();
    services = std::make_unique<app::TProgramServices>(*form, &prompt);
  }

  ~MainFormTest() override {
    EXPECT_EQ(prompt.unexpected, 0) << "a question or dialog nobody scripted";
    services.reset();
    form.reset();
    std::filesystem::current_path(previousFolder_);
  }

  // A project file written by the project writer, titled title.
  std::string WriteProject(const std::string& name, const std::string& title = "Test Wall") {
    NewProject();
    ProgramData->Title = title;
    ProgramData->FileName = dir.File(name);
    ProgramData->SaveToFile();
    return ProgramData->FileName;
  }

  static platform::FileChoice Choice(const std::string& fileName, int filterIndex = 1) {
    return platform::FileChoice{fileName, filterIndex};
  }

  static std::string Setting(const char* key) {
    return platform::ToAnsi(platform::OpenSettings()->value(QString::fromLatin1(key)).toString());
  }

  // A file name as the program is given it on its command line.
  static QString Argument(const std::string& fileName) { return QString::fromUtf8(fileName.c_str()); }

  std::string Caption() const { return platform::ToAnsi(form->windowTitle()); }

  std::vector<testsupport::PromptRecord::Kind> Kinds() const {
    std::vector<testsupport::PromptRecord::Kind> kinds;
    for (const auto& record : prompt.shown) kinds.push_back(record.kind);
    return kinds;
  }

 private:
  std::filesystem::path previousFolder_;

 protected:
  testsupport::TempDir dir;
  testsupport::ScriptedPrompter prompt;
  std::unique_ptr<app::TMainForm> form;
  std::unique_ptr<app::TProgramServices> services;
};
