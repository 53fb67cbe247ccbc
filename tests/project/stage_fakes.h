#pragma once
// Window hosts for the stage tests: they record what the stage machinery
// shows, and let a test stand in for the active child's commit.

#include <functional>
#include <string>
#include <vector>

#include "project/main_services.h"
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
  void DeactivateActiveChild() override {
    ++commits;
    if (onCommit) onCommit();
  }
  void RefreshUnitDialogs() override {}

  void SetStatusText(const std::string& text) override { status = text; }
  void SetStageMenuVisible(bool visible) override { menuVisible = visible; }
  void ShowStageButtons(const TStageButtonState& state) override { buttons = state; }
  void ReloadInputDialogs() override { ++reloads; }

  std::function<void()> onCommit;
  int commits = 0;
  int reloads = 0;
  std::string status = "unset";
  bool menuVisible = false;
  TStageButtonState buttons;
};
