#pragma once
// Window hosts for the stage tests: they record what the stage machinery
// shows, and let a test stand in for the active child's commit.

#include <functional>
#include <string>
#include <vector>

#include "project/main_services.h"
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
  void SetStageMenuVisible(bool visible) override { menuVisible = visible; }
  void ShowStageButtons(const TStageButtonState& state) override { buttons = state; }

  std::function<void()> onCommit;
  bool refuseCommit = false;  // the child holds an entry it does not take
  int commits = 0;
  // Stage loads the windows were told of.
  int reloads = 0;
  TProjectSubscription notices{[this](TProjectChange change) {
    if (change == TProjectChange::StageLoaded) ++reloads;
  }};
  std::string status = "unset";
  bool menuVisible = false;
  TStageButtonState buttons;
};
