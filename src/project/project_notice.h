#pragma once
// One notice for everything that shows the project: when the project is
// replaced, read, switched to another stage or to another unit system, or
// an option is switched, the windows that subscribed load its values again;
// when its stages change, the stage controls follow. Nothing in the core
// calls a window's own callbacks.

#include <functional>
#include <memory>

enum class TProjectChange {
  Replaced,        // a new project took the old one's place
  Read,            // a project file was read into the new project
  Renamed,         // the project was saved under another name
  StageLoaded,     // another stage's values now fill the project
  UnitsChanged,    // the values were converted to another unit system
  OptionsChanged,  // an option of the Options menu was switched
  StagesChanged,   // the stage count or the current stage changed; the values shown stay
};

using TProjectListener = std::function<void(TProjectChange)>;

// Keeps a listener subscribed while it lives; move-only.
class TProjectSubscription {
 public:
  TProjectSubscription() = default;
  explicit TProjectSubscription(TProjectListener listener);
  TProjectSubscription(TProjectSubscription&&) noexcept = default;
  TProjectSubscription& operator=(TProjectSubscription&&) noexcept = default;
  ~TProjectSubscription();

 private:
  std::shared_ptr<TProjectListener> listener_;
};

// Tells every listener, in the order they subscribed. A listener that ends
// its own or another's subscription meanwhile is not called again; one that
// subscribes meanwhile hears the next notice.
void NotifyProjectChange(TProjectChange change);
