#pragma once
// A list that owns its objects: an object is destroyed when its entry is
// deleted, replaced by another object or cleared, and when the list goes.
// Entries may be null. Indexes are 0-based; a bad index raises EListError
// and changes nothing. Objects are always destroyed last to first.

#include <algorithm>
#include <cstddef>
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
    delete items_[CheckIndex(index, Count() - 1)];
    items_.erase(items_.begin() + index);
  }

  void Clear() {
    while (!items_.empty()) {
      delete items_.back();
      items_.pop_back();
    }
  }

  T* GetItem(int index) const { return items_[CheckIndex(index, Count() - 1)]; }

  // Storing the object already at index destroys nothing.
  void SetItem(int index, T* object) {
    T*& item = items_[CheckIndex(index, Count() - 1)];
    if (item != object) delete std::exchange(item, object);
  }

  int IndexOf(const T* object) const {
    const auto found = std::find(items_.begin(), items_.end(), object);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
  }

 private:
  // The checked index as the vector's own index type.
  static size_t CheckIndex(int index, int last) {
    if (index < 0 || index > last) RaiseListIndexError(index);
    return static_cast<size_t>(index);
  }

  std::vector<T*> items_;
};
