/*
 * Checks the project change notice: a TProjectSubscription keeps its listener subscribed while it
 * lives, and NotifyProjectChange passes each change to the live listeners in the order they
 * subscribed. A listener ended during a notice, even by itself, is not called again, and moving a
 * subscription leaves one listener.
 */
#include "project/project_notice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ProjectNotice, ReachesListenersInOrderWhileTheySubscribe) {
  std::string heard;
  // Held in an optional so the subscription can be ended between the two notices with reset.
  std::optional<TProjectSubscription> first(std::in_place, [&](TProjectChange) { heard += "1"; });
  TProjectSubscription second([&](TProjectChange change) { heard += change == TProjectChange::Read ? "R" : "2"; });
  NotifyProjectChange(TProjectChange::Read);
  first.reset();
  NotifyProjectChange(TProjectChange::Replaced);
  // The Read notice gives 1 then R; after first is reset only second hears Replaced and adds 2.
  EXPECT_EQ(heard, "1R2");
}

TEST(ProjectNotice, AListenerEndedDuringTheNoticeIsNotCalled) {
  int later = 0;
  std::optional<TProjectSubscription> victim;
  // The killer subscribes first, so in the same notice it ends the victim before the victim's turn
  // comes.
  TProjectSubscription killer([&](TProjectChange) { victim.reset(); });
  victim.emplace([&](TProjectChange) { ++later; });
  NotifyProjectChange(TProjectChange::StageLoaded);
  EXPECT_EQ(later, 0);
}

TEST(ProjectNotice, AListenerMayEndItsOwnSubscription) {
  int calls = 0;
  std::optional<TProjectSubscription> self;
  self.emplace([&](TProjectChange) {
    ++calls;
    self.reset();
  });
  NotifyProjectChange(TProjectChange::UnitsChanged);
  NotifyProjectChange(TProjectChange::UnitsChanged);
  EXPECT_EQ(calls, 1);
}

TEST(ProjectNotice, AMovedSubscriptionStaysSubscribedOnce) {
  int calls = 0;
  TProjectSubscription moved([&](TProjectChange) { ++calls; });
  // If both the moved-from and the target stayed subscribed, calls would be 2.
  TProjectSubscription target = std::move(moved);
  NotifyProjectChange(TProjectChange::Renamed);
  EXPECT_EQ(calls, 1);
}

}  // namespace
