#include "platform/widgets/settings.h"

namespace platform {

std::unique_ptr<QSettings> OpenSettings() {
  auto settings = std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("Talvik"), QStringLiteral("KORVEN"));
  settings->beginGroup(QStringLiteral("2012.4.2"));
  return settings;
}

}  // namespace platform
