#pragma once
// The program's settings under the current user: organisation "Talvik",
// application "KORVEN", group "2012.4.2", the value names as they stand.

#include <QSettings>
#include <memory>

namespace platform {

// A QSettings already inside the "2012.4.2" group.
std::unique_ptr<QSettings> OpenSettings();

}  // namespace platform
