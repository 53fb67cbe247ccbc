#pragma once
// Records what would have been started or opened through the desktop, and
// answers as told; the desktop's own functions come back when it goes.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

#include "app/help/widgets/desktop.h"

struct DesktopRecorder {
  struct Start {
    QString program;
    QStringList arguments;
  };

  DesktopRecorder() {
    app::SetProcessStarter([this](const QString& program, const QStringList& arguments) {
      started.push_back({program, arguments});
      return startSucceeds;
    });
    app::SetUrlOpener([this](const QUrl& url) {
      opened.push_back(url);
      return openSucceeds;
    });
  }
  ~DesktopRecorder() {
    app::SetProcessStarter({});
    app::SetUrlOpener({});
  }
  DesktopRecorder(const DesktopRecorder&) = delete;
  DesktopRecorder& operator=(const DesktopRecorder&) = delete;

  // Opened URLs in their fully encoded text.
  std::vector<QString> OpenedTexts() const {
    std::vector<QString> texts;
    for (const QUrl& url : opened) texts.push_back(url.toString(QUrl::FullyEncoded));
    return texts;
  }

  bool startSucceeds = true;
  bool openSucceeds = true;
  std::vector<Start> started;
  std::vector<QUrl> opened;
};
