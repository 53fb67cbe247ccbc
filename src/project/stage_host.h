#pragma once
// What the stage machinery needs of the main window: the status text, the
// Stage Construction menu and the five stage buttons. The Qt main window
// implements it and registers it at start-up; tests register a recording
// fake.

#include <array>
#include <string>

#include "project/stage_files.h"

// The five stage buttons, index 0 for stage 1.
struct TStageButtonState {
  bool Visible = false;
  std::array<bool, kMaxStages> Enabled{};
  std::array<bool, kMaxStages> Down{};
  bool operator==(const TStageButtonState&) const = default;
};

class TStageHost {
 public:
  virtual ~TStageHost() = default;
  virtual void SetStatusText(const std::string& text) = 0;
  virtual void SetStageMenuVisible(bool visible) = 0;
  virtual void ShowStageButtons(const TStageButtonState& state) = 0;
};

// nullptr restores the silent host, which is also the host until one is
// registered.
void RegisterStageHost(TStageHost* host);
TStageHost& StageHost();
