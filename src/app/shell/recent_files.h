#pragma once
// The ten most recently used project files, most recent first. Names are
// compared as absolute paths.

#include <array>
#include <string>

namespace app {

class TRecentFiles {
 public:
  static constexpr int kSize = 10;
  using Entries = std::array<std::string, kSize>;

  const Entries& All() const { return entries_; }
  const std::string& Entry(int index) const { return entries_.at(static_cast<std::size_t>(index)); }
  void Assign(const Entries& entries) { entries_ = entries; }
  // Number of non-empty entries.
  int Count() const;

  // Moves fileName to the front: an entry that names it moves up, the ones
  // before it move down; otherwise the last entry drops out. False when it
  // already stood first, so nothing changed.
  bool Update(const std::string& fileName);

 private:
  Entries entries_;
};

}  // namespace app
