#pragma once
// A main-window host for tests: records each service call and, with it,
// which project object was current at that moment.

#include <string>
#include <vector>

#include "project/main_host.h"
#include "project/program_data.h"

class TFakeMainHost final : public TMainHost {
 public:
  struct Call {
    std::string Name;
    const TProgramData* Project;
  };

  TFakeMainHost() { RegisterMainHost(this); }
  ~TFakeMainHost() override { RegisterMainHost(nullptr); }

  void CloseAllChildren() override { Record("CloseAllChildren"); }
  bool DeactivateActiveChild() override {
    Record("DeactivateActiveChild");
    return true;
  }

  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& call : calls)
      if (call.Name == name) ++n;
    return n;
  }

  std::vector<Call> calls;

 private:
  void Record(const char* name) { calls.push_back({name, ProgramData.get()}); }
};
