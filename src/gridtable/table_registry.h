#pragma once
// The list of every table that exists, in order of creation, behind
// GridTables. A table that goes empties its slot, at the same cost however
// many tables there are; the slots are closed up before anything looks at
// positions in the list, and once half of them are empty, so that every
// table that went is passed over once.

#include <cstddef>
#include <vector>

class TGridTable;

class TTableRegistry {
 public:
  static void Add(TGridTable& table);
  static void Remove(const TGridTable& table);
  // Every table, without empty slots.
  static const std::vector<TGridTable*>& Tables();
  // The first table that holds the identifier, found without closing up.
  static TGridTable* WithIdentifier(int identifier);
  // The live tables in order, empty slots passed over.
  template <class F>
  static void ForEach(F each) {
    for (TGridTable* table : Slots())
      if (table != nullptr) each(*table);
  }

 private:
  static std::vector<TGridTable*>& Slots();
  static void CloseUp();
};
