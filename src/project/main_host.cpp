/*
 * Holds the registered main host in a file-local pointer that starts at a do-nothing host, whose
 * deactivation always succeeds. As a result MainHost always has a host to return.
 */
#include "project/main_host.h"

namespace {

class TSilentHost final : public TMainHost {
 public:
  void CloseAllChildren() override {}
  bool DeactivateActiveChild() override { return true; }
};

TSilentHost silentHost;
TMainHost* host = &silentHost;

}  // namespace

void RegisterMainHost(TMainHost* newHost) { host = newHost ? newHost : &silentHost; }

TMainHost& MainHost() { return *host; }
