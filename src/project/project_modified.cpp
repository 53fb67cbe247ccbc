/*
 * Keeps the modified state as one flag here plus each project table's own changed flag, both of
 * which IsProjectModified checks.
 */
#include "project/project_modified.h"

#include "gridtable/grid_table.h"
#include "project/project_tables.h"

namespace {

bool modified = false;

}  // namespace

void SetProjectModified(bool value) {
  modified = value;
  if (!value)
    for (auto* table : ProjectTables().All()) table->SetChanged(false);
}

bool IsProjectModified() {
  if (modified) return true;
  for (const auto* table : ProjectTables().All())
    if (table->GetChanged()) return true;
  return false;
}
