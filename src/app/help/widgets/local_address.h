#pragma once
// The computer's IPv4 address as the About box shows it.

#include <QHostAddress>
#include <QList>
#include <QString>
#include <functional>

namespace app {

struct THostLookup {
  // The addresses resolving the computer's own name gives, in their order.
  std::function<QList<QHostAddress>()> ResolveOwnName;
  // The addresses of the network interfaces.
  std::function<QList<QHostAddress>()> InterfaceAddresses;
};

// Lookups on this computer.
THostLookup SystemHostLookup();

// Dotted decimal: the first IPv4 address resolving the computer's own name
// gives, else the first of its interfaces, loopback addresses passed over
// in both; "unavailable" when there is none.
QString LocalIpAddress(const THostLookup& lookup);

}  // namespace app
