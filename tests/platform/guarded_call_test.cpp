#include "platform/guarded_call.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "support/scripted_prompt.h"

namespace {

// What a handler throws is shown and stops there; the library's errors name
// files as the system does, and are shown in the code page.
TEST(GuardedCall, ShowsWhatWasThrownAndReportsTheFailure) {
  testsupport::ScriptedPrompter prompt;
  EXPECT_TRUE(platform::GuardedCall([] {}));
  EXPECT_FALSE(platform::GuardedCall([] { throw EInOutError("The file W\xe4nde cannot be read."); }));
  EXPECT_FALSE(platform::GuardedCall([] {
    throw std::filesystem::filesystem_error("status", std::filesystem::path("/p/W\xc3\xa4nde.kv4d"),
                                            std::make_error_code(std::errc::filename_too_long));
  }));
  // Memory that cannot be had, in the words the user knows.
  EXPECT_FALSE(platform::GuardedCall([] { throw std::bad_alloc(); }));
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"The file W\xe4nde cannot be read.",
                                                      "filesystem error: status: File name too long [/p/W\xe4nde.kv4d]",
                                                      "There is not enough memory to complete this task."}));
}

}  // namespace
