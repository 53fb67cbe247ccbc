/*
 * Tests the address helpers by comparing them with Qt's network classes. Each literal is parsed by
 * ParseIpAddress, and Ipv4Text and IsIpv4Loopback must then agree with what
 * QHostAddress::toIPv4Address gives for the same text. Name resolution, the host name and the
 * interface list are checked in the same way, against QSysInfo and QNetworkInterface.
 */
#include "platform/host_addresses.h"

#include <gtest/gtest.h>

#include <QHostAddress>
#include <QNetworkInterface>
#include <QSysInfo>

namespace {

using platform::TIpAddress;

// value() throws std::bad_optional_access when parsing fails, so an unparsable literal makes the
// test fail loudly.
TIpAddress Address(const char* text) { return platform::ParseIpAddress(text).value(); }

TEST(HostAddressesTest, TheIpv4AnAddressCarriesAsQtsNetworkLayerReadsIt) {
  struct Case {
    const char* text;
    const char* ipv4;  // nullptr: none
    bool loopback;
  };
  const Case cases[] = {
      {"192.0.2.7", "192.0.2.7", false},
      {"0.0.0.0", "0.0.0.0", false},
      {"127.0.1.1", "127.0.1.1", true},
      {"::ffff:192.0.2.9", "192.0.2.9", false},
      {"::ffff:127.0.0.1", "127.0.0.1", true},
      {"::", "0.0.0.0", false},
      {"::1", nullptr, false},
      {"::192.0.2.1", nullptr, false},
      {"2001:db8::7", nullptr, false},
      {"fe80::1", nullptr, false},
  };
  for (const Case& c : cases) {
    const TIpAddress address = Address(c.text);
    const auto ipv4 = platform::Ipv4Text(address);
    EXPECT_EQ(ipv4.value_or("(none)"), c.ipv4 ? c.ipv4 : "(none)") << c.text;
    EXPECT_EQ(platform::IsIpv4Loopback(address), c.loopback) << c.text;
    // The rule the About box kept from the network layer it no longer uses.
    bool isIpv4 = false;
    const QHostAddress qt(QString::fromLatin1(c.text));
    // toIPv4Address sets isIpv4 only when the address has an IPv4 form, and Ipv4Text must give a
    // text exactly then.
    const QHostAddress qtIpv4(qt.toIPv4Address(&isIpv4));
    EXPECT_EQ(ipv4.has_value(), isIpv4) << c.text;
    if (isIpv4) {
      EXPECT_EQ(QString::fromStdString(*ipv4), qtIpv4.toString()) << c.text;
    }
    // Loopback is judged only on the IPv4 form, so an address without one is never loopback.
    EXPECT_EQ(platform::IsIpv4Loopback(address), isIpv4 && qtIpv4.isLoopback()) << c.text;
  }
  // Empty text, a name, too few parts, a part over 255, a trailing space and a second :: must all
  // fail to parse.
  for (const char* text : {"", "host", "192.0.2", "300.1.2.3", "192.0.2.7 ", "1::2::3"})
    EXPECT_FALSE(platform::ParseIpAddress(text).has_value()) << text;
}

TEST(HostAddressesTest, ANameResolvesToEachAddressOnce) {
  // A literal resolves without asking any server; the resolver gives it once
  // for each kind of socket.
  EXPECT_EQ(platform::ResolveHostName("192.0.2.7"), std::vector<TIpAddress>{Address("192.0.2.7")});
  // An empty name gives an empty list rather than an error.
  EXPECT_TRUE(platform::ResolveHostName("").empty());
}

TEST(HostAddressesTest, TheComputersNameAndInterfacesAsQtsNetworkLayerListsThem) {
  EXPECT_EQ(QString::fromStdString(platform::OwnHostName()), QSysInfo::machineHostName());
  std::vector<TIpAddress> expected;
  for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
    const QString text = address.toString();
    // Qt adds a %scope suffix to link-local addresses; indexOf gives -1 when there is none and
    // left(-1) keeps the whole text, so only the suffix is cut.
    expected.push_back(Address(text.left(text.indexOf(QLatin1Char('%'))).toStdString().c_str()));
  }
  EXPECT_EQ(platform::InterfaceAddresses(), expected);
}

}  // namespace
