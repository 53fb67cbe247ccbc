#pragma once
// The layouts of the project data file that the reader knows, numbered as
// the open dialog's filters number them.

enum TProjectFormat : int {
  kCurrentFormat = 1,   // ".kv4d"
  kVersion3Format = 2,  // version 3.0, ".kvd"
  kVersion2Format = 3,  // version 2.0, ".kvd"; the reader takes any other number for it too
};
