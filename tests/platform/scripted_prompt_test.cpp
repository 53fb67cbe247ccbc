/*
 * Tests the scripted prompter. While one exists, platform::Prompt() answers from its answers and
 * files queues, counts in unexpected each call that finds nothing queued, and records each text
 * shown. Once it is destroyed, the default prompter answers Cancel again.
 */
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

using platform::Answer;

TEST(ScriptedPrompt, AnswersFromItsQueueAndRecords) {
  {
    testsupport::ScriptedPrompter script;
    script.answers = {Answer::Yes};
    script.files = {platform::FileChoice{"/tmp/a.kv4d", 2}};
    EXPECT_EQ(platform::Prompt().YesNoCancel("Save?"), Answer::Yes);
    // The answer queue is now empty, so this call gets Cancel and is counted as unexpected.
    EXPECT_EQ(platform::Prompt().YesNoCancel("Again?"), Answer::Cancel);
    auto file = platform::Prompt().SaveFile({"Save As", "", 1, "kv4d", "", ""});
    ASSERT_TRUE(file);
    EXPECT_EQ(file->fileName, "/tmp/a.kv4d");
    platform::Prompt().Information("done");
    EXPECT_EQ(script.unexpected, 1);
    // Texts keeps every call's text in order, the file request's first field included.
    EXPECT_EQ(script.Texts(), (std::vector<std::string>{"Save?", "Again?", "Save As", "done"}));
  }
  // Once the script is gone the silent prompter answers again.
  EXPECT_EQ(platform::Prompt().YesNoCancel("x"), Answer::Cancel);
}
