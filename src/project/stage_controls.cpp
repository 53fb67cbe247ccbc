/*
 * Works out which stage menu items are enabled and checked from the stage count and the current
 * stage; a single-stage project gets everything off.
 */
#include "project/stage_controls.h"

namespace {

// Stages 1 and 2 are offered from two stages on, stage k from k stages on.
std::array<bool, kMaxStages> Offered(int stageCount) {
  std::array<bool, kMaxStages> offered{};
  // With 3 stages, stages 1 to 3 are enabled and 4 and 5 are not; with 1 stage, none is enabled.
  for (int stage = 1; stage <= kMaxStages; ++stage)
    offered[static_cast<size_t>(stage - 1)] = stageCount > 1 && stageCount >= stage;
  return offered;
}

}  // namespace

std::string StageStatusText(int stage) { return "Construction Stage Number: " + std::to_string(stage); }

TStageMenuState StageMenuStates(int stageCount, int currentStage) {
  TStageMenuState state;
  state.Enabled = Offered(stageCount);
  for (int stage = 1; stage <= kMaxStages; ++stage)
    state.Checked[static_cast<size_t>(stage - 1)] = stageCount > 1 && currentStage == stage;
  // Stage 1 has no earlier stage to copy from.
  state.CopyPreviousEnabled = stageCount > 1 && currentStage > 1;
  return state;
}

std::string CopyPreviousStageQuestion(int currentStage) {
  return "Do you want to copy all information from Stage " + std::to_string(currentStage - 1) + " to Stage " +
         std::to_string(currentStage);
}
