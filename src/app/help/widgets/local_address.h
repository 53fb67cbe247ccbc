#pragma once
// The computer's IPv4 address as the About box shows it.

#include <QString>
#include <functional>
#include <vector>

#include "platform/host_addresses.h"

namespace app {

using TIpAddresses = std::vector<platform::TIpAddress>;

struct THostLookup {
  // The addresses resolving the computer's own name gives, in their order.
  std::function<TIpAddresses()> ResolveOwnName;
  // The addresses of the network interfaces.
  std::function<TIpAddresses()> InterfaceAddresses;
};

// Lookups on this computer.
THostLookup SystemHostLookup();

// Dotted decimal: the first IPv4 address resolving the computer's own name
// gives, else the first of its interfaces, loopback addresses passed over
// in both; "unavailable" when there is none.
QString LocalIpAddress(const THostLookup& lookup);

}  // namespace app
