/*
 * Keeps TTableRegistry's slot list. Each table records its own position in registrySlot_, so
 * removing it only blanks that slot and counts it in emptySlots. CloseUp later packs the live
 * tables down in their order and renumbers them.
 */
#include "gridtable/table_registry.h"

#include "gridtable/grid_table.h"

namespace {

std::size_t emptySlots = 0;

}  // namespace

// Never destroyed: tables held by objects that outlive static destruction
// still remove themselves.
std::vector<TGridTable*>& TTableRegistry::Slots() {
  static auto* slots = new std::vector<TGridTable*>;
  return *slots;
}

void TTableRegistry::Add(TGridTable& table) {
  std::vector<TGridTable*>& slots = Slots();
  // This is the index the table is about to take. Remove relies on it staying current, and CloseUp
  // keeps it so.
  table.registrySlot_ = slots.size();
  slots.push_back(&table);
}

void TTableRegistry::Remove(const TGridTable& table) {
  std::vector<TGridTable*>& slots = Slots();
  slots[table.registrySlot_] = nullptr;
  ++emptySlots;
  // With 10 slots, the sixth blank slot triggers it, since 6 * 2 = 12 > 10.
  if (emptySlots * 2 > slots.size()) CloseUp();
}

const std::vector<TGridTable*>& TTableRegistry::Tables() {
  if (emptySlots > 0) CloseUp();
  return Slots();
}

TGridTable* TTableRegistry::WithIdentifier(int identifier) {
  for (TGridTable* table : Slots())
    if (table != nullptr && table->Identifier() == identifier) return table;
  return nullptr;
}

void TTableRegistry::CloseUp() {
  std::vector<TGridTable*>& slots = Slots();
  std::size_t kept = 0;
  for (TGridTable* table : slots) {
    if (table == nullptr) continue;
    table->registrySlot_ = kept;
    slots[kept++] = table;
  }
  slots.resize(kept);
  emptySlots = 0;
}
