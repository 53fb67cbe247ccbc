/*
 * Keeps the same host registry as the main host and adds MainForm's services on top of it. The
 * project counts as modified when its own flag is set or any project table reports a change.
 * Closing and deactivating are passed on to the registered host.
 */
#include "project/main_services.h"

#include "gridtable/grid_table.h"
#include "project/project_tables.h"

namespace {

class TSilentHost final : public TMainHost {
 public:
  void CloseAllChildren() override {}
  bool DeactivateActiveChild() override { return true; }
};

TSilentHost silentHost;
TMainHost* host = &silentHost;
bool modified = false;

}  // namespace

void RegisterMainHost(TMainHost* newHost) { host = newHost ? newHost : &silentHost; }

TMainHost& MainHost() { return *host; }

namespace MainForm {

// Clearing also clears every table's changed flag, so IsModified then answers false; setting it
// leaves the tables as they are.
void SetModified(bool value) {
  modified = value;
  if (!value)
    for (auto* table : ProjectTables().All()) table->SetChanged(false);
}

// True if the flag is set or any one table reports a change, checked in table order.
bool IsModified() {
  if (modified) return true;
  for (const auto* table : ProjectTables().All())
    if (table->GetChanged()) return true;
  return false;
}

void CloseAllChildren() { host->CloseAllChildren(); }

bool DeactivateActiveChild() { return host->DeactivateActiveChild(); }

}  // namespace MainForm
