/*
 * Covers the help commands: opening the three help documents from a given program folder, building
 * the update-check page from the "Update Host" setting and opening it, and the version and
 * release-date text. DesktopRecorder records the desktop calls and a ScriptedPrompter catches
 * messages. The tests compare the URLs handed over and the texts shown, and nothing is really
 * opened.
 */
#include "app/help/widgets/help_commands.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <filesystem>

#include "desktop_recorder.h"
#include "platform/widgets/settings.h"
#include "support/fixtures.h"
#include "support/scripted_prompt.h"

namespace {

struct DocumentCase {
  void (*command)(const std::string&);
  const char* name;
};

// Commands run in this order, and the opened URLs are compared as one list in the same order.
const DocumentCase kDocuments[] = {
    {app::HelpContentsClick, "KORVEN_2012.chm"},
    {app::UserssManual1Click, "KORVEN 2012 Users Manual.pdf"},
    {app::Tec1Click, "KorvenTechnicalManual.bat"},
};

// The program folder as the file system names it ("Hilfe für Wände").
const char* const kFolder = "Hilfe f\xc3\xbcr W\xc3\xa4nde";

TEST(HelpDocumentTest, PresentDocumentOpensThroughTheDesktop) {
  testsupport::TempDir temp;
  const std::string folder = temp.File(kFolder);
  std::filesystem::create_directory(folder);
  testsupport::ScriptedPrompter prompt;
  DesktopRecorder desktop;
  // All three files exist before any command runs, so each command finds its document and none
  // reports.
  for (const DocumentCase& c : kDocuments) testsupport::WriteBytes(folder + "/" + c.name, "help");
  for (const DocumentCase& c : kDocuments) c.command(folder);
  std::vector<QUrl> expected;
  for (const DocumentCase& c : kDocuments)
    expected.push_back(QUrl::fromLocalFile(QString::fromUtf8((folder + "/" + c.name).c_str())));
  EXPECT_EQ(desktop.opened, expected);
  EXPECT_TRUE(prompt.shown.empty());
}

// The message shows the folder in the code page.
TEST(HelpDocumentTest, MissingDocumentIsNamedInAMessage) {
  testsupport::TempDir temp;
  const std::string folder = temp.File(kFolder);
  std::filesystem::create_directory(folder);
  testsupport::ScriptedPrompter prompt;
  DesktopRecorder desktop;
  std::vector<std::string> expected;
  for (const DocumentCase& c : kDocuments) {
    c.command(folder);
    // The text and the path are joined by a carriage return. The expected folder is the same name
    // re-encoded with one byte per non-ASCII letter, followed by a slash and the document name.
    expected.push_back("The help document was not found:\r" + temp.File("Hilfe f\xfcr W\xe4nde/") + c.name);
  }
  EXPECT_EQ(prompt.Texts(), expected);
  EXPECT_TRUE(desktop.opened.empty());
}

TEST(UpdateCheckTest, AddressIsBuiltFromTheHostAndTheFixedParts) {
  struct Case {
    const char* host;
    const char* expected;  // empty: no address
  };
  for (const Case& c : {
           Case{"updates.example.com",
                "https://updates.example.com/checkupdates/check/check.php?KORVEN;2012.4.2;12/11/12"},
           Case{" check.example.net ",
                "https://check.example.net/checkupdates/check/check.php?KORVEN;2012.4.2;12/11/12"},
           Case{"", ""},
           Case{"example.com/other?page", ""},
           Case{"user@example.com", ""},
           Case{"https://example.com", "https://example.com/checkupdates/check/check.php?KORVEN;2012.4.2;12/11/12"},
           Case{"http://example.com", ""},
           Case{"https://example.com/other", ""},
           // With a port.
           Case{"updates.example.com:8443",
                "https://updates.example.com:8443/checkupdates/check/check.php?KORVEN;2012.4.2;12/11/12"},
           Case{"https://updates.example.com:8443",
                "https://updates.example.com:8443/checkupdates/check/check.php?KORVEN;2012.4.2;12/11/12"},
           Case{"[2001:db8::1]:8443",
                "https://[2001:db8::1]:8443/checkupdates/check/check.php?KORVEN;2012.4.2;12/11/12"},
           Case{"[2001:db8::1]", "https://[2001:db8::1]/checkupdates/check/check.php?KORVEN;2012.4.2;12/11/12"},
           Case{"example.com:1", "https://example.com:1/checkupdates/check/check.php?KORVEN;2012.4.2;12/11/12"},
           Case{"example.com:65535", "https://example.com:65535/checkupdates/check/check.php?KORVEN;2012.4.2;12/11/12"},
           Case{"example.com:", ""},
           Case{"example.com:0", ""},
           Case{"example.com:65536", ""},
           Case{"example.com:+443", ""},
           Case{"example.com:443/other", ""},
           Case{"example.com:44x3", ""},
           Case{":8443", ""},
       }) {
    SCOPED_TRACE(c.host);
    const QUrl url = app::UpdateCheckUrl(QString::fromLatin1(c.host));
    EXPECT_EQ(url.toString(QUrl::FullyEncoded), QString::fromLatin1(c.expected));
    // An empty expected text stands for an invalid QUrl, whose fully encoded text is empty as
    // well.
    EXPECT_EQ(url.isValid(), *c.expected != '\0');
  }
}

// A setting that makes no address is said, not passed over in silence.
TEST(UpdateCheckTest, CommandOpensThePageOfTheHostSetting) {
  struct Case {
    const char* setting;  // nullptr: not set
    std::vector<QString> opened;
    std::vector<std::string> said;
  };
  for (const Case& c : {
           // With no setting the command uses a built-in host. A value that is set but empty is
           // not replaced by it and is reported instead.
           Case{nullptr, {"https://updates.example.com/checkupdates/check/check.php?KORVEN;2012.4.2;12/11/12"}, {}},
           Case{"check.example.net",
                {"https://check.example.net/checkupdates/check/check.php?KORVEN;2012.4.2;12/11/12"},
                {}},
           Case{"check.example.net:8443",
                {"https://check.example.net:8443/checkupdates/check/check.php?KORVEN;2012.4.2;12/11/12"},
                {}},
           Case{"example.net/../evil",
                {},
                {"The \"Update Host\" setting does not make a web address:\rexample.net/../evil"}},
           Case{"", {}, {"The \"Update Host\" setting does not make a web address:\r"}},
           // Shown in the code page.
           Case{"b\xc3\xbcro:99999", {}, {"The \"Update Host\" setting does not make a web address:\rb\xfcro:99999"}},
       }) {
    SCOPED_TRACE(c.setting ? c.setting : "(not set)");
    testsupport::ScriptedPrompter prompt;
    // The settings are cleared each pass so a value from an earlier case cannot leak into this
    // one.
    platform::OpenSettings()->clear();
    if (c.setting) platform::OpenSettings()->setValue(QStringLiteral("Update Host"), QString::fromUtf8(c.setting));
    // Made after the settings change and destroyed at the end of the pass, so each case sees only
    // its own opened URLs.
    DesktopRecorder desktop;
    app::CheckforUpdates1Click();
    EXPECT_EQ(desktop.OpenedTexts(), c.opened);
    EXPECT_EQ(prompt.Texts(), c.said);
  }
}

TEST(ReleaseTextTest, VersionAndReleaseDateInTheUsersShortFormat) {
  EXPECT_EQ(app::GetVersion(), "2012.4.2");
  struct Case {
    QLocale locale;
    const char* expected;
  };
  // The same release date comes out in each locale's short format: month first with a two-digit
  // year, then day first with dots, then day first with a four-digit year.
  for (const Case& c : {Case{QLocale(QLocale::English, QLocale::UnitedStates), "12/11/12"},
                        Case{QLocale(QLocale::German, QLocale::Germany), "11.12.12"},
                        Case{QLocale(QLocale::English, QLocale::UnitedKingdom), "11/12/2012"}}) {
    QLocale::setDefault(c.locale);
    EXPECT_EQ(app::GetReleaseDate(), c.expected) << c.locale.name().toStdString();
  }
  // Puts back the system locale so later tests do not run under the last case's locale.
  QLocale::setDefault(QLocale::system());
}

}  // namespace
