#include "app/help/widgets/local_address.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <optional>

namespace app {
namespace {

// An IPv4-mapped IPv6 address counts as the IPv4 address it carries.
// Loopback is passed over: a name resolved through the hosts file often
// gives 127.0.1.1, which says nothing about the computer.
std::optional<QString> FirstIpv4(const QList<QHostAddress>& addresses) {
  for (const QHostAddress& address : addresses) {
    bool isIpv4 = false;
    const QHostAddress ipv4(address.toIPv4Address(&isIpv4));
    if (isIpv4 && !ipv4.isLoopback()) return ipv4.toString();
  }
  return std::nullopt;
}

}  // namespace

THostLookup SystemHostLookup() {
  return THostLookup{
      [] { return QHostInfo::fromName(QHostInfo::localHostName()).addresses(); },
      [] { return QNetworkInterface::allAddresses(); },
  };
}

QString LocalIpAddress(const THostLookup& lookup) {
  if (const auto resolved = FirstIpv4(lookup.ResolveOwnName())) return *resolved;
  if (const auto own = FirstIpv4(lookup.InterfaceAddresses())) return *own;
  return QStringLiteral("unavailable");
}

}  // namespace app
