#pragma once
// The toolbar's pictures, small pictures of our own.

#include <QIcon>

#include "app/shell/commands.h"

namespace app {

// A null icon for commands shown as text only.
QIcon CommandIcon(TCommand command);

// The program's own: a wall in its soil layers.
QIcon ProgramIcon();

}  // namespace app
