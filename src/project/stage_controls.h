#pragma once
// The state of the stage controls, from the stage count and the current
// stage; the windows only apply it.

#include <array>
#include <string>

#include "project/stage_files.h"

// "Construction Stage Number: " and the stage.
std::string StageStatusText(int stage);

// The Stage Construction menu as it drops down; the stage buttons are the
// same commands.
struct TStageMenuState {
  std::array<bool, kMaxStages> Enabled{};
  std::array<bool, kMaxStages> Checked{};
  bool CopyPreviousEnabled = false;
  bool operator==(const TStageMenuState&) const = default;
};

TStageMenuState StageMenuStates(int stageCount, int currentStage);

// "Do you want to copy all information from Stage 2 to Stage 3".
std::string CopyPreviousStageQuestion(int currentStage);
