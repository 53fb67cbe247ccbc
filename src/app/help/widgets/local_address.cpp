#include "app/help/widgets/local_address.h"

#include <optional>

namespace app {
namespace {

// An IPv4-mapped IPv6 address counts as the IPv4 address it carries.
// Loopback is passed over: a name resolved through the hosts file often
// gives 127.0.1.1, which says nothing about the computer.
std::optional<QString> FirstIpv4(const TIpAddresses& addresses) {
  for (const platform::TIpAddress& address : addresses) {
    if (platform::IsIpv4Loopback(address)) continue;
    if (const auto ipv4 = platform::Ipv4Text(address)) return QString::fromStdString(*ipv4);
  }
  return std::nullopt;
}

}  // namespace

THostLookup SystemHostLookup() {
  return THostLookup{
      [] { return platform::ResolveHostName(platform::OwnHostName()); },
      [] { return platform::InterfaceAddresses(); },
  };
}

QString LocalIpAddress(const THostLookup& lookup) {
  if (const auto resolved = FirstIpv4(lookup.ResolveOwnName())) return *resolved;
  if (const auto own = FirstIpv4(lookup.InterfaceAddresses())) return *own;
  return QStringLiteral("unavailable");
}

}  // namespace app
