/*
 * Reads the maker's details from the program's settings, each key reading as its placeholder when
 * absent. Turns the support mail and web address settings into URLs for the About box and the Help
 * menu.
 */
#include "app/help/widgets/maker_settings.h"

#include "platform/widgets/settings.h"

namespace app {

TMakerSettings ReadMakerSettings() {
  const auto settings = platform::OpenSettings();
  auto read = [&](const char* key, const char* placeholder) {
    return settings->value(QLatin1String(key), QLatin1String(placeholder)).toString();
  };
  return TMakerSettings{
      read("Maker", "Example Engineering Software"),
      read("Notice", "Copyright (C) Example Engineering Software. All rights reserved."),
      read("Telephone", "+1 555 0100"),
      read("Fax", "+1 555 0101"),
      read("Support Mail", "support@example.com"),
      read("Web Address", "www.example.com"),
      read("Update Host", "updates.example.com"),
  };
}

QUrl SupportMailUrl(const QString& address) {
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  // The address goes into the path as given, without checks. An empty one gives a bare "mailto:".
  url.setPath(address);
  return url;
}

QUrl WebAddressUrl(const QString& address) {
  const QString text = address.trimmed();
  QUrl url(text.contains(QLatin1String("://")) ? text : QStringLiteral("https://") + text, QUrl::StrictMode);
  const bool web = url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http");
  if (!url.isValid() || !web || url.host().isEmpty()) return {};
  return url;
}

}  // namespace app
