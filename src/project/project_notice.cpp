/*
 * Keeps listeners in one process-wide list of weak pointers; each subscription owns its listener
 * through a shared pointer, so releasing it lets the entry expire and NotifyProjectChange skips
 * it.
 */
#include "project/project_notice.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<std::weak_ptr<TProjectListener>>& Listeners() {
  static std::vector<std::weak_ptr<TProjectListener>> listeners;
  return listeners;
}

}  // namespace

TProjectSubscription::TProjectSubscription(TProjectListener listener)
    : listener_(std::make_shared<TProjectListener>(std::move(listener))) {
  Listeners().push_back(listener_);
}

TProjectSubscription::~TProjectSubscription() {
  if (!listener_) return;
  listener_.reset();
  // Removes every expired entry, not only this subscription's.
  std::erase_if(Listeners(), [](const auto& entry) { return entry.expired(); });
}

void NotifyProjectChange(TProjectChange change) {
  // A copy: listeners may subscribe or end subscriptions while they run.
  const std::vector<std::weak_ptr<TProjectListener>> listeners = Listeners();
  for (const auto& entry : listeners)
    if (const auto listener = entry.lock()) (*listener)(change);
}
