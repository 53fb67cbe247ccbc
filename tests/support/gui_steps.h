#pragma once
// Steps of the window tests that stand for what the event loop and the user
// do between two checks: letting the loop catch up, and a menu dropped down
// and closed the way Qt does it for a user.

class QAction;
class QMenu;

namespace testsupport {

// What the event loop does before it waits again: posted events (0 ms
// timers and queued calls among them), deferred deletes, and the layouts
// and resizes they leave pending.
void Settle();

// A menu the user has dropped down: it pops up (the menu's aboutToShow)
// and stays up until it is closed, without a choice or by choosing an item.
// A submenu names the dropped menu it hangs from; choosing in it closes
// both, innermost first, as Qt does.
class DroppedMenu {
 public:
  explicit DroppedMenu(QMenu* menu, DroppedMenu* parent = nullptr);
  ~DroppedMenu();  // closes it when still up
  DroppedMenu(const DroppedMenu&) = delete;
  DroppedMenu& operator=(const DroppedMenu&) = delete;

  // The user clicks item: the menus close (aboutToHide), then the item
  // triggers, then the loop catches up. An item the menu does not hold, or
  // does not offer (hidden or disabled) is a test failure, and a disabled
  // one does nothing, as for the user.
  void Choose(QAction* item);
  // Closed without a choice (Escape or a click elsewhere).
  void Close();
  bool IsUp() const;

 private:
  void Hide();

  QMenu* menu_;
  DroppedMenu* parent_;
};

// Dropped down and closed again without a choice.
void DropAndClose(QMenu* menu);
// Dropped down and item chosen from it.
void ChooseFromMenu(QMenu* menu, QAction* item);

}  // namespace testsupport
