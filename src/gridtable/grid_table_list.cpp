/*
 * Keeps a vector of entries, each either a position in GridTables or a table Identifier flagged as
 * such, and checks every index through CheckIndex before it inserts, deletes or reads. TableIndex
 * and Tables resolve an entry at the moment of the call. An identifier entry therefore still finds
 * its table after positions in GridTables shift, while a position entry simply names whatever
 * table sits there then.
 */
#include "gridtable/grid_table_list.h"

#include "common/list_index_error.h"
#include "gridtable/grid_table.h"

void TGridTableList::CheckIndex(int index, bool allowEnd) const {
  // allowEnd lets an insert take Count() to append: with 3 entries an insert accepts 0..3, while
  // reads and deletes accept 0..2. On an empty list a read or delete gets a limit of -1, so every
  // index raises.
  const int limit = allowEnd ? Count() : Count() - 1;
  if (index < 0 || index > limit) RaiseListIndexError(index);
}

void TGridTableList::AddIndexAt(int index, int value) {
  CheckIndex(index, true);
  entries_.insert(entries_.begin() + index, TIntWrapper{false, value});
}

void TGridTableList::AddIdentifierAt(int index, int value) {
  CheckIndex(index, true);
  entries_.insert(entries_.begin() + index, TIntWrapper{true, value});
}

// Stores the table's position at this moment, or -1 when the table is not in GridTables.
void TGridTableList::AddTableAt(int index, const TGridTable* table) { AddIndexAt(index, GridTableIndexOf(table)); }

void TGridTableList::Delete(int index) {
  CheckIndex(index, false);
  entries_.erase(entries_.begin() + index);
}

const TIntWrapper& TGridTableList::Entry(int index) const {
  CheckIndex(index, false);
  return entries_[static_cast<std::size_t>(index)];
}

int TGridTableList::TableIndex(int index) const {
  const TIntWrapper& entry = Entry(index);
  // Gives -1 when no table carries the stored identifier.
  return entry.IsIdentifier ? GridTableIndexOfIdentifier(entry.Value) : entry.Value;
}

// An identifier is looked up directly: a new row's sub-table is made from
// its template this way, and positions would cost a pass over the list.
TGridTable* TGridTableList::Tables(int index) const {
  const TIntWrapper& entry = Entry(index);
  return entry.IsIdentifier ? GridTableWithIdentifier(entry.Value) : GridTableByIndex(entry.Value);
}
