#pragma once
// References from a table column to its template tables, resolved on every
// use: by a table's Identifier (as the column stream stores them) or by a
// position in GridTables (for copies made while the tables stay put).

#include <memory>
#include <vector>

class TGridTable;

struct TIntWrapper {
  bool IsIdentifier = false;
  int Value = -1;
};

class TGridTableList {
 public:
  // Index entries; index == Count() appends. A bad index raises EListError.
  void AddIndexAt(int index, int value);
  void AddIdentifierAt(int index, int value);
  void AddTableAt(int index, const TGridTable* table);
  void AddIndex(int value) { AddIndexAt(Count(), value); }
  void AddIdentifier(int value) { AddIdentifierAt(Count(), value); }
  void AddTable(const TGridTable* table) { AddTableAt(Count(), table); }
  void Delete(int index);
  int Count() const { return static_cast<int>(entries_.size()); }
  const TIntWrapper& Entry(int index) const;

  // Position in GridTables that entry index names now; -1 for none.
  int TableIndex(int index) const;
  // The table it names now, or nullptr.
  TGridTable* Tables(int index) const;

 private:
  void CheckIndex(int index, bool allowEnd) const;
  std::vector<TIntWrapper> entries_;
};
