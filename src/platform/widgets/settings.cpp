#include "platform/widgets/settings.h"

namespace platform {

std::unique_ptr<QSettings> OpenSettings() {
  // Ini on every platform, so a test's QSettings::setPath redirects it.
  auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Talvik"),
                                              QStringLiteral("KORVEN"));
  settings->beginGroup(QStringLiteral("2012.4.2"));
  return settings;
}

}  // namespace platform
