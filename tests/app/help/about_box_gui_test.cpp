#include "app/help/widgets/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <deque>

#include "desktop_recorder.h"
#include "platform/widgets/settings.h"

namespace {

// Builds an address list from literal texts, keeping their order, since LocalIpAddress picks by
// position; each text has to parse, because the result is taken with value().
app::TIpAddresses Addresses(std::initializer_list<const char*> texts) {
  app::TIpAddresses addresses;
  for (const char* text : texts) addresses.push_back(platform::ParseIpAddress(text).value());
  return addresses;
}

// Wraps two fixed lists as a THostLookup. The first function answers the addresses resolved for
// the computer's own name, the second those of its interfaces; both lambdas hold their own copies.
app::THostLookup Lookup(app::TIpAddresses resolved, app::TIpAddresses interfaces) {
  return app::THostLookup{[resolved] { return resolved; }, [interfaces] { return interfaces; }};
}

TEST(LocalIpAddressTest, FirstIpv4OfTheOwnNameThenOfTheInterfaces) {
  struct Case {
    app::TIpAddresses resolved;
    app::TIpAddresses interfaces;
    const char* expected;
  };
  const Case cases[] = {
      {Addresses({"2001:db8::7", "192.0.2.7", "198.51.100.3"}), Addresses({"203.0.113.5"}), "192.0.2.7"},
      {Addresses({"::ffff:192.0.2.9"}), {}, "192.0.2.9"},
      // The hosts file's loopback name says nothing about the computer.
      {Addresses({"127.0.1.1", "2001:db8::7"}), Addresses({"127.0.0.1", "fe80::1", "203.0.113.5", "192.0.2.1"}),
       "203.0.113.5"},
      {{}, Addresses({"::1", "127.0.0.1"}), "unavailable"},
      {{}, {}, "unavailable"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(app::LocalIpAddress(Lookup(c.resolved, c.interfaces)), QLatin1String(c.expected));
}

TEST(WebAddressTest, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* address;
    const char* expected;
  };
  for (const Case& c : {Case{"www.example.com", "https://www.example.com"},
                        Case{"http://example.org/support", "http://example.org/support"},
                        Case{"file:///etc/passwd", ""}, Case{"javascript:alert(1)", ""}, Case{"", ""}})
    EXPECT_EQ(app::WebAddressUrl(QString::fromLatin1(c.address)).toString(QUrl::FullyEncoded),
              QString::fromLatin1(c.expected))
        << c.address;
}

class AboutBoxTest : public ::testing::Test {
 protected:
  // Pins US English so the long date reads "Thursday, May 2, 2013". Settings are cleared before
  // and after each test so texts written by one test never reach the next.
  AboutBoxTest() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    platform::OpenSettings()->clear();
  }
  ~AboutBoxTest() override {
    platform::OpenSettings()->clear();
    QLocale::setDefault(QLocale::system());
  }

  // A box whose clock and address lookup answer from the queues, one entry
  // a showing.
  std::unique_ptr<app::TAboutBox> NewBox() {
    // The injected clock and host lookup each pop one queue entry per call. A test must therefore
    // queue one date and one address list for every showing of the box. The interface lookup
    // always answers empty, so an empty resolved list shows "unavailable".
    auto box = std::make_unique<app::TAboutBox>();
    box->SetClock([this] {
      const QDate today = dates.front();
      dates.pop_front();
      return today;
    });
    box->SetHostLookup(app::THostLookup{[this] {
                                          app::TIpAddresses resolved = addresses.front();
                                          addresses.pop_front();
                                          return resolved;
                                        },
                                        [] { return app::TIpAddresses{}; }});
    return box;
  }

  // A missing label yields a text naming it, so the failed comparison shows which label was absent
  // instead of dereferencing null.
  static QString Text(const QWidget& box, const char* name) {
    const auto* label = box.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(no label %1)").arg(QLatin1String(name));
  }

  std::deque<QDate> dates;
  std::deque<app::TIpAddresses> addresses;
};

// Maker and Telephone are written to the cleared settings before the box is made, and the labels
// show them. The comparison goes by object name, so a relabelled widget fails here with its name
// in the message.
TEST_F(AboutBoxTest, ShowsTheProgramAndTheMakersTexts) {
  platform::OpenSettings()->setValue(QStringLiteral("Maker"), QStringLiteral("Sample Works"));
  platform::OpenSettings()->setValue(QStringLiteral("Telephone"), QStringLiteral("+1 555 0123"));
  dates = {QDate(2013, 5, 2)};
  addresses = {Addresses({"192.0.2.44"})};
  const auto box = NewBox();
  box->show();
  EXPECT_EQ(box->windowTitle(), QStringLiteral("About Korven"));
  const std::pair<const char*, const char*> expected[] = {
      {"ProductName", "Korven"},
      {"Version", "Version 2012.4.2"},
      {"Comments", "A program for the analysis of flexible retaining structures"},
      {"MakerName", "Sample Works"},
      {"Telephone", "Telephone: +1 555 0123"},
      {"Fax", "Fax: +1 555 0101"},
      {"Label11", "IP Address :"},
      {"lblIPAddress", "192.0.2.44"},
      {"Label8", "Today's Date:"},
      {"lbltoday", "Thursday, May 2, 2013"},
      {"Label12", "Current Release Date:"},
      {"lblrelease", "12/11/12"},
  };
  for (const auto& [name, text] : expected) EXPECT_EQ(Text(*box, name), QString::fromLatin1(text)) << name;
  const auto* ok = box->findChild<QPushButton*>(QStringLiteral("OKButton"));
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->isDefault());
}

// Hiding and showing again asks the clock and the lookup anew. The second showing gets the next
// date and an empty address list, so it reads "unavailable".
TEST_F(AboutBoxTest, EveryShowingTakesTodayAndTheAddressAnew) {
  dates = {QDate(2012, 12, 31), QDate(2013, 1, 1)};
  addresses = {Addresses({"192.0.2.1"}), {}};
  const auto box = NewBox();
  box->show();
  EXPECT_EQ(Text(*box, "lbltoday"), QStringLiteral("Monday, December 31, 2012"));
  EXPECT_EQ(Text(*box, "lblIPAddress"), QStringLiteral("192.0.2.1"));
  box->hide();
  box->show();
  EXPECT_EQ(Text(*box, "lbltoday"), QStringLiteral("Tuesday, January 1, 2013"));
  EXPECT_EQ(Text(*box, "lblIPAddress"), QStringLiteral("unavailable"));
}

TEST_F(AboutBoxTest, AddressClicksOpenMailAndWebThroughTheDesktop) {
  platform::OpenSettings()->setValue(QStringLiteral("Support Mail"), QStringLiteral("help@example.org"));
  platform::OpenSettings()->setValue(QStringLiteral("Web Address"), QStringLiteral("www.example.org"));
  DesktopRecorder desktop;
  const auto box = NewBox();
  for (const char* name : {"Label4", "Label6"}) {
    auto* label = box->findChild<QLabel*>(QLatin1String(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_TRUE(label->text().contains(name == std::string("Label4") ? "help@example.org" : "www.example.org"));
    emit label->linkActivated(QStringLiteral("#"));
  }
  EXPECT_EQ(desktop.OpenedTexts(), (std::vector<QString>{QStringLiteral("mailto:help@example.org"),
                                                         QStringLiteral("https://www.example.org")}));
}

// CreateAboutBox makes one box and returns that same box later, even when passed nullptr;
// AboutBox() hands it back too. The zero-time timer fires inside ShowAboutBox's modal loop,
// records where the box was placed and clicks OK. The box is then accepted and hidden, and its
// centre lies within 4 pixels of the screen's available centre.
TEST_F(AboutBoxTest, ShownModallyOnceMadeAndCentredOnTheScreen) {
  QWidget owner;
  app::TAboutBox* box = app::CreateAboutBox(&owner);
  ASSERT_EQ(app::CreateAboutBox(nullptr), box);
  ASSERT_EQ(app::AboutBox(), box);
  box->SetClock([] { return QDate(2014, 7, 4); });
  box->SetHostLookup(Lookup({}, {}));
  QRect shownAt;
  QTimer::singleShot(0, box, [&] {
    shownAt = box->frameGeometry();
    box->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
  });
  app::ShowAboutBox();
  EXPECT_EQ(box->result(), QDialog::Accepted);
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(Text(*box, "lbltoday"), QStringLiteral("Friday, July 4, 2014"));
  const QPoint screenCentre = box->screen()->availableGeometry().center();
  EXPECT_LE((shownAt.center() - screenCentre).manhattanLength(), 4);
}

}  // namespace
