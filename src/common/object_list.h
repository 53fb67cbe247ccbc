#pragma once
// A list that owns its objects: an object is destroyed when its entry is
// deleted, replaced by another object or cleared, and when the list goes.
// Entries may be null. Indexes are 0-based; a bad index raises EListError
// and changes nothing. Objects are always destroyed last to first.

#include <string>
#include <utility>
#include <vector>

#include "common/list_index_error.h"

template <class T>
class TObjectList {
 public:
  TObjectList() = default;
  TObjectList(const TObjectList&) = delete;
  TObjectList& operator=(const TObjectList&) = delete;
  ~TObjectList() { Clear(); }

  int Count() const { return static_cast<int>(items_.size()); }

  // Takes ownership; returns the new index.
  int Add(T* object) {
    items_.push_back(object);
    return Count() - 1;
  }

  // Before index; index == Count appends.
  void Insert(int index, T* object) {
    CheckIndex(index, Count());
    items_.insert(items_.begin() + index, object);
  }

  void Delete(int index) {
    CheckIndex(index, Count() - 1);
    delete items_[index];
    items_.erase(items_.begin() + index);
  }

  void Clear() {
    while (!items_.empty()) {
      delete items_.back();
      items_.pop_back();
    }
  }

  T* GetItem(int index) const {
    CheckIndex(index, Count() - 1);
    return items_[index];
  }

  // Storing the object already at index destroys nothing.
  void SetItem(int index, T* object) {
    CheckIndex(index, Count() - 1);
    if (items_[index] != object) delete std::exchange(items_[index], object);
  }

  int IndexOf(const T* object) const {
    for (int i = 0; i < Count(); ++i)
      if (items_[i] == object) return i;
    return -1;
  }

 private:
  static void CheckIndex(int index, int last) {
    if (index < 0 || index > last) RaiseListIndexError(index);
  }

  std::vector<T*> items_;
};
