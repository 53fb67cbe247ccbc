/*
 * Converts between the system's socket addresses and the 16-byte TIpAddress, with IPv4 kept in its
 * mapped form so that one type and one equality cover both families. Parsed text, resolver answers
 * and interface entries all pass through FromIpv4 or FromIpv6, and CarriedIpv4 reads the four IPv4
 * bytes back out for the text and loopback checks. The lists that the resolver and getifaddrs
 * allocate are freed before each function returns.
 */
#include "platform/host_addresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Ten zero bytes and then two 0xff: an IPv4 address stored after them forms ::ffff:a.b.c.d.
constexpr std::array<std::uint8_t, 12> kMappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

TIpAddress FromIpv4(const in_addr& ipv4) {
  TIpAddress address;
  std::copy(kMappedPrefix.begin(), kMappedPrefix.end(), address.Bytes.begin());
  std::memcpy(address.Bytes.data() + kMappedPrefix.size(), &ipv4, sizeof ipv4);
  return address;
}

TIpAddress FromIpv6(const in6_addr& ipv6) {
  TIpAddress address;
  std::memcpy(address.Bytes.data(), &ipv6, sizeof ipv6);
  return address;
}

// The socket address's, when it is an IPv4 or IPv6 one.
std::optional<TIpAddress> AddressOf(const sockaddr* socketAddress) {
  if (socketAddress == nullptr) return std::nullopt;
  if (socketAddress->sa_family == AF_INET)
    return FromIpv4(reinterpret_cast<const sockaddr_in*>(socketAddress)->sin_addr);
  if (socketAddress->sa_family == AF_INET6)
    return FromIpv6(reinterpret_cast<const sockaddr_in6*>(socketAddress)->sin6_addr);
  return std::nullopt;
}

// The IPv4 address's four bytes, the unspecified address's zeros.
std::optional<in_addr> CarriedIpv4(const TIpAddress& address) {
  // last points at byte 12, where both the mapped and the unspecified forms keep the IPv4 bytes;
  // for "::" they are zeros, which gives 0.0.0.0.
  const auto last = address.Bytes.begin() + kMappedPrefix.size();
  const bool mapped = std::equal(kMappedPrefix.begin(), kMappedPrefix.end(), address.Bytes.begin());
  const bool unspecified =
      std::all_of(address.Bytes.begin(), address.Bytes.end(), [](std::uint8_t b) { return b == 0; });
  if (!mapped && !unspecified) return std::nullopt;
  in_addr ipv4{};
  std::memcpy(&ipv4, &*last, sizeof ipv4);
  return ipv4;
}

}  // namespace

std::optional<TIpAddress> ParseIpAddress(const std::string& text) {
  in_addr ipv4{};
  if (inet_pton(AF_INET, text.c_str(), &ipv4) == 1) return FromIpv4(ipv4);
  in6_addr ipv6{};
  if (inet_pton(AF_INET6, text.c_str(), &ipv6) == 1) return FromIpv6(ipv6);
  return std::nullopt;
}

std::optional<std::string> Ipv4Text(const TIpAddress& address) {
  const auto ipv4 = CarriedIpv4(address);
  if (!ipv4) return std::nullopt;
  char text[INET_ADDRSTRLEN];
  if (inet_ntop(AF_INET, &*ipv4, text, sizeof text) == nullptr) return std::nullopt;
  return std::string(text);
}

bool IsIpv4Loopback(const TIpAddress& address) {
  const auto ipv4 = CarriedIpv4(address);
  return ipv4 && (ntohl(ipv4->s_addr) >> 24) == 127;
}

std::string OwnHostName() {
  utsname names{};
  return uname(&names) == 0 ? std::string(names.nodename) : std::string();
}

std::vector<TIpAddress> ResolveHostName(const std::string& name) {
  std::vector<TIpAddress> addresses;
  if (name.empty()) return addresses;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_flags = AI_ADDRCONFIG;
  addrinfo* found = nullptr;
  int result = getaddrinfo(name.c_str(), nullptr, &hints, &found);
  // Where the resolver refuses AI_ADDRCONFIG with EAI_BADFLAGS, the query is asked again without
  // the flag, not given up.
  if (result == EAI_BADFLAGS) {
    hints.ai_flags = 0;
    result = getaddrinfo(name.c_str(), nullptr, &hints, &found);
  }
  if (result != 0) return addresses;
  // With no socket type in the hints, one address can come back once per socket type; only its
  // first appearance is kept, so the resolver's order stays.
  for (const addrinfo* node = found; node != nullptr; node = node->ai_next)
    if (const auto address = AddressOf(node->ai_addr))
      if (std::find(addresses.begin(), addresses.end(), *address) == addresses.end()) addresses.push_back(*address);
  freeaddrinfo(found);
  return addresses;
}

std::vector<TIpAddress> InterfaceAddresses() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  // The list holds every interface's IPv4 addresses before the IPv6 ones;
  // each address goes to its interface (an IPv4 label "eth0:1" to eth0), the
  // interfaces in the order the list first names them.
  std::vector<std::pair<std::string, std::vector<TIpAddress>>> interfaces;
  for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    std::string name(entry->ifa_name != nullptr ? entry->ifa_name : "");
    name = name.substr(0, name.find(':'));
    auto interface = std::find_if(interfaces.begin(), interfaces.end(), [&](const auto& i) { return i.first == name; });
    // The interface is recorded before the IFF_UP test, so a down interface still takes its place
    // in the order, though it adds no address.
    if (interface == interfaces.end()) interface = interfaces.insert(interfaces.end(), {name, {}});
    if ((entry->ifa_flags & IFF_UP) == 0) continue;
    // Entries with no address, or with a family other than IPv4 and IPv6, add nothing.
    if (const auto address = AddressOf(entry->ifa_addr)) interface->second.push_back(*address);
  }
  // Freed only once every name and address has been copied out of the list.
  freeifaddrs(list);
  std::vector<TIpAddress> addresses;
  for (const auto& interface : interfaces)
    addresses.insert(addresses.end(), interface.second.begin(), interface.second.end());
  return addresses;
}

}  // namespace platform
