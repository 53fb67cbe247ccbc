#include "project/main_host.h"

#include <gtest/gtest.h>

#include "project/fake_main_host.h"
#include "project/program_data.h"

namespace {

TEST(MainHostTest, WindowServicesGoToTheRegisteredHost) {
  NewProject();
  TFakeMainHost host;
  MainHost().DeactivateActiveChild();
  MainHost().CloseAllChildren();
  ASSERT_EQ(host.calls.size(), 2u);
  EXPECT_EQ(host.calls[0].Name, "DeactivateActiveChild");
  EXPECT_EQ(host.calls[1].Name, "CloseAllChildren");
}

// Unregistering leaves no window to ask: the host that went hears nothing,
// and with no child to refuse, committing always succeeds.
TEST(MainHostTest, WithoutAHostNoWindowIsAskedAndNothingIsRefused) {
  struct TRefusingHost final : TMainHost {
    int calls = 0;
    void CloseAllChildren() override { ++calls; }
    bool DeactivateActiveChild() override {
      ++calls;
      return false;
    }
  } refusing;
  RegisterMainHost(&refusing);
  EXPECT_FALSE(MainHost().DeactivateActiveChild());
  refusing.calls = 0;

  RegisterMainHost(nullptr);
  EXPECT_NE(&MainHost(), &refusing);
  MainHost().CloseAllChildren();
  EXPECT_TRUE(MainHost().DeactivateActiveChild());
  EXPECT_EQ(refusing.calls, 0);
}

}  // namespace
