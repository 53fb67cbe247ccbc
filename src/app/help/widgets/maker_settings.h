#pragma once
// The maker's details the About box shows and the addresses the Help menu
// and the box open. Settings of the program's own, beside "Word Processor";
// a missing value reads as its placeholder.

#include <QString>
#include <QUrl>

namespace app {

struct TMakerSettings {
  QString Name;         // "Maker"
  QString Notice;       // "Notice"
  QString Telephone;    // "Telephone"
  QString Fax;          // "Fax"
  QString SupportMail;  // "Support Mail"
  QString WebAddress;   // "Web Address"
  QString UpdateHost;   // "Update Host"
};

TMakerSettings ReadMakerSettings();

// "mailto:" and the address.
QUrl SupportMailUrl(const QString& address);
// A web address, "https://" assumed when it names no scheme; an empty
// address when it is not an http or https address with a host.
QUrl WebAddressUrl(const QString& address);

}  // namespace app
