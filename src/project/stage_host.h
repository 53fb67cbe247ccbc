#pragma once
// What the stage machinery needs of the main window: the status text that
// names the current stage. The Qt main window implements it and the program
// registers it at start-up; tests register a recording fake. The stage menu
// and buttons follow the project change notice instead.

#include <string>

class TStageHost {
 public:
  virtual ~TStageHost() = default;
  virtual void SetStatusText(const std::string& text) = 0;
};

// nullptr restores the silent host, which is also the host until one is
// registered.
void RegisterStageHost(TStageHost* host);
TStageHost& StageHost();
