/*
 * Routes program starts and URL opens through two replaceable hooks, each kept in a function-local
 * static; a set hook takes over, and an empty one falls back to QProcess::startDetached or
 * QDesktopServices::openUrl.
 */
#include "app/help/widgets/desktop.h"

#include <QDesktopServices>
#include <QProcess>

namespace app {
namespace {

// Function-local statics are built on first use, so a hook can be set before any other static
// exists.
TProcessStarter& Starter() {
  static TProcessStarter starter;
  return starter;
}

TUrlOpener& Opener() {
  static TUrlOpener opener;
  return opener;
}

}  // namespace

void SetProcessStarter(TProcessStarter starter) { Starter() = std::move(starter); }
void SetUrlOpener(TUrlOpener opener) { Opener() = std::move(opener); }

bool StartProcess(const QString& program, const QStringList& arguments) {
  if (Starter()) return Starter()(program, arguments);
  return QProcess::startDetached(program, arguments);
}

bool OpenUrl(const QUrl& url) {
  if (Opener()) return Opener()(url);
  return QDesktopServices::openUrl(url);
}

}  // namespace app
