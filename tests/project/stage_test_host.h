#pragma once
// Window hosts for the stage tests: they record what the stage machinery
// shows, and let a test stand in for the active child's commit.

#include <functional>
#include <string>
#include <vector>

#include "project/main_host.h"
#include "project/program_data.h"
#include "project/project_notice.h"
#include "project/stage_host.h"

class TStageTestHost final : public TMainHost, public TStageHost {
 public:
  TStageTestHost() {
    RegisterMainHost(this);
    RegisterStageHost(this);
  }
  ~TStageTestHost() override {
    RegisterMainHost(nullptr);
    RegisterStageHost(nullptr);
  }

  void CloseAllChildren() override {}
  bool DeactivateActiveChild() override {
    ++commits;
    if (onCommit) onCommit();
    return !refuseCommit;
  }

  void SetStatusText(const std::string& text) override { status = text; }

  std::function<void()> onCommit;
  bool refuseCommit = false;  // the child holds an entry it does not take
  int commits = 0;
  // Stage loads the windows were told of.
  int reloads = 0;
  // The stage count and the current stage as the last stages notice found
  // them: what the stage menu and buttons show. {0, 0} before any.
  struct TStagesShown {
    int Count = 0;
    int Current = 0;
    bool operator==(const TStagesShown&) const = default;
  } stagesShown;
  TProjectSubscription notices{[this](TProjectChange change) {
    if (change == TProjectChange::StageLoaded) ++reloads;
    if (change == TProjectChange::StagesChanged) stagesShown = {ProgramData->StageCount, ProgramData->CurrentStage};
  }};
  std::string status = "unset";
};
