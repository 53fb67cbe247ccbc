#pragma once
// The toolbar's pictures: the desktop theme's icon where the command has a
// standard one, else (and as its fallback) a small picture of our own.

#include <QIcon>

#include "app/shell/commands.h"

namespace app {

// A null icon for commands shown as text only.
QIcon CommandIcon(TCommand command);

// The program's own: a wall in its soil layers.
QIcon ProgramIcon();

}  // namespace app
