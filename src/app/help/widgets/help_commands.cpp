/*
 * Carries out the Help menu's commands and gives the About box its version texts. Help documents
 * are checked for existence and then opened through the desktop. The update check turns the
 * "Update Host" setting into an https address and opens it in the browser. Each command runs
 * inside GuardedCall and reports a missing file or an unusable setting through the prompt.
 */
#include "app/help/widgets/help_commands.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

#include "app/help/release.h"
#include "app/help/widgets/desktop.h"
#include "app/help/widgets/maker_settings.h"
#include "platform/guarded_call.h"
#include "platform/widgets/ansi.h"

namespace app {

void OpenHelpDocument(const std::string& programFolder, THelpDocument document) {
  platform::GuardedCall([&] {
    const std::string path = HelpDocumentPath(programFolder, document);
    const QString fileName = platform::DecodeFileName(path);
    if (!QFileInfo::exists(fileName)) {
      platform::Prompt().Information(MissingHelpDocumentText(path));
      return;
    }
    // The desktop reports nothing useful about a viewer that fails later.
    OpenUrl(QUrl::fromLocalFile(fileName));
  });
}

void HelpContentsClick(const std::string& programFolder) { OpenHelpDocument(programFolder, THelpDocument::Contents); }
void UserssManual1Click(const std::string& programFolder) {
  OpenHelpDocument(programFolder, THelpDocument::UsersManual);
}
void Tec1Click(const std::string& programFolder) { OpenHelpDocument(programFolder, THelpDocument::TechnicalManual); }

QUrl UpdateCheckUrl(const QString& host) {
  // The setting may carry its scheme; the page is only ever asked for by https.
  QString name = host.trimmed();
  if (name.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) name.remove(0, 8);
  QUrl url;
  url.setScheme(QStringLiteral("https"));
  // A port may follow the host name, after a bracketed IPv6 address too.
  const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
  // With "[::1]:8443" the last colon comes after "]", so 8443 becomes the port and "[::1]" the
  // host. With "[::1]" alone the last colon lies inside the brackets, and the name is left whole.
  if (colon >= 0 && colon > name.lastIndexOf(QLatin1Char(']'))) {
    const QString digits = name.mid(colon + 1);
    const bool allDigits =
        !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
    // Five digits at most keep toInt within range. "host:" (no digits), "host:0" and "host:70000"
    // all fall outside 1..65535 and give an empty address.
    const int port = allDigits && digits.size() <= 5 ? digits.toInt() : 0;
    if (port < 1 || port > 65535) return {};
    url.setPort(port);
    name.truncate(colon);
  }
  url.setHost(name, QUrl::StrictMode);
  // An empty host means the name gave nothing usable. The default QUrl returned here is invalid,
  // which is what CheckforUpdates1Click tests.
  if (url.host().isEmpty()) return {};
  url.setPath(QLatin1String(kUpdateCheckPath));
  url.setQuery(QString::fromLatin1(UpdateCheckQuery()));
  return url;
}

void CheckforUpdates1Click() {
  platform::GuardedCall([] {
    const QString host = ReadMakerSettings().UpdateHost;
    const QUrl url = UpdateCheckUrl(host);
    if (!url.isValid()) {
      // The setting is shown as read, untrimmed, after the explanatory text.
      platform::Prompt().Information(std::string(kNoUpdateAddressText) + platform::ToAnsi(host));
      return;
    }
    OpenUrl(url);
  });
}

std::string GetVersion() { return kVersion; }

std::string GetReleaseDate() {
  // The date is formatted in the default locale on every call, so it follows the user's short date
  // format.
  const QDate date(kReleaseDate.Year, kReleaseDate.Month, kReleaseDate.Day);
  return platform::ToAnsi(QLocale().toString(date, QLocale::ShortFormat));
}

}  // namespace app
