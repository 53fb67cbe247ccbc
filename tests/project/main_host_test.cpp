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

TEST(MainHostTest, WithoutAHostNothingHappens) {
  RegisterMainHost(nullptr);
  MainHost().CloseAllChildren();
  MainHost().DeactivateActiveChild();
}

}  // namespace
