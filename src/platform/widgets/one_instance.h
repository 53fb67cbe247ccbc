#pragma once
// A window that exists at most once. Its slot is a QPointer kept beside the
// code that shows the window: filled when the window is made, emptied by Qt
// when the window is freed (one freed on close, by closing it). A window
// that lives in the main window's area goes through ShowOneInstance
// (mdi_child.h), any other through OneInstance.

#include <QPointer>

namespace platform {

// The window held by slot, made with create() while the slot is empty.
template <class Window, class Create>
Window* OneInstance(QPointer<Window>& slot, Create&& create) {
  if (!slot) slot = create();
  return slot;
}

}  // namespace platform
