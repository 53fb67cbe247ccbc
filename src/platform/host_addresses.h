#pragma once
// The computer's own name and addresses, from the system's resolver and its
// network interfaces.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// An IPv4 or IPv6 address as the 16 bytes of IPv6; an IPv4 address in its
// mapped form ::ffff:a.b.c.d.
struct TIpAddress {
  std::array<std::uint8_t, 16> Bytes{};
  bool operator==(const TIpAddress&) const = default;
};

// Dotted IPv4 or IPv6 text; none for anything else.
std::optional<TIpAddress> ParseIpAddress(const std::string& text);

// The IPv4 address the address carries, dotted: an IPv4 address and the
// unspecified "::" (as 0.0.0.0); none for any other IPv6 address.
std::optional<std::string> Ipv4Text(const TIpAddress& address);
// In 127.0.0.0/8.
bool IsIpv4Loopback(const TIpAddress& address);

// The computer's name as the system has it; empty when it has none.
std::string OwnHostName();

// The addresses the resolver gives name, in its order, each once; none when
// it does not resolve.
std::vector<TIpAddress> ResolveHostName(const std::string& name);

// The addresses of the network interfaces that are up, interface by
// interface in the system's order.
std::vector<TIpAddress> InterfaceAddresses();

}  // namespace platform
