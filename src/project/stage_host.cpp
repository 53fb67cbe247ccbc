/*
 * Keeps the registered host and falls back to a do-nothing host, so StageHost() always has a
 * usable object.
 */
#include "project/stage_host.h"

namespace {

class TSilentStageHost final : public TStageHost {
 public:
  void SetStatusText(const std::string&) override {}
};

TSilentStageHost silentHost;
TStageHost* host = &silentHost;

}  // namespace

void RegisterStageHost(TStageHost* newHost) { host = newHost ? newHost : &silentHost; }

TStageHost& StageHost() { return *host; }
