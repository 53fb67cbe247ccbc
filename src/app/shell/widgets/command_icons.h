#pragma once
// The toolbar's pictures: a small picture of our own, shown at once, and
// the desktop theme's icon where the command has a standard one and the
// desktop names an icon theme.

#include <QIcon>

#include "app/shell/commands.h"

namespace app {

// A null icon for commands shown as text only.
QIcon CommandIcon(TCommand command);
// The desktop theme's icon for the command; null where the command has no
// standard icon, no icon theme is set or the theme lacks it. Reading the
// theme costs milliseconds, so the shell asks once its window is idle.
QIcon ThemeIcon(TCommand command);

// The program's own: a wall in its soil layers.
QIcon ProgramIcon();

}  // namespace app
