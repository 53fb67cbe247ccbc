#pragma once
// What the project code needs of the main window: an abstract host that the
// Qt main window implements and registers at start-up (tests register a
// recording fake).

class TMainHost {
 public:
  virtual ~TMainHost() = default;
  // Asks each child window, first to last, to close; one that refuses (an
  // input dialog holding an invalid entry) stays open.
  virtual void CloseAllChildren() = 0;
  // Has the active child commit its edits, when it has a deactivate handler.
  // False when it refused them (it has said why) and kept the focus.
  virtual bool DeactivateActiveChild() = 0;
};

// nullptr restores the silent host (no windows), which is also the host
// until one is registered.
void RegisterMainHost(TMainHost* host);
TMainHost& MainHost();
