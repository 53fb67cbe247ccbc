#pragma once
// The two dialogs that switch an option of the project on or off and lead
// to the option's table: the springs and the concentrated loads.

class TGridTable;
class TProgramData;

namespace app {

struct TOptionTable {
  const char* Name;  // the dialog's form name
  const char* WindowCaption;
  const char* CheckName;
  const char* CheckCaption;
  const char* ButtonName;
  const char* ButtonCaption;
  bool TProgramData::*Flag;
  TGridTable& (*Table)();
};

const TOptionTable& SpringOption();
const TOptionTable& ConcentratedLoadOption();

// The flag takes checked; true when it changed.
bool CommitOptionFlag(const TOptionTable& option, TProgramData& project, bool checked);

}  // namespace app
