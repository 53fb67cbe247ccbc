#pragma once
// Starting programs and opening documents and web pages through the
// desktop. Both go through replaceable functions so that tests see what
// would have been started or opened.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace app {

// Starts program with arguments, not waiting for it; false when it cannot.
using TProcessStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
// Opens url with the desktop's handler; false when none took it.
using TUrlOpener = std::function<bool(const QUrl& url)>;

// An empty function restores the desktop's own (QProcess::startDetached in
// the current folder, QDesktopServices::openUrl).
void SetProcessStarter(TProcessStarter starter);
void SetUrlOpener(TUrlOpener opener);

bool StartProcess(const QString& program, const QStringList& arguments);
bool OpenUrl(const QUrl& url);

}  // namespace app
