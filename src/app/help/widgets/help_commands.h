#pragma once
// The Help menu's documents and update check, and the version texts the
// About box shows. Nothing is thrown.

#include <QString>
#include <QUrl>
#include <string>

#include "app/help/help_documents.h"

namespace app {

// Opens the document of programFolder through the desktop; a missing one
// is reported instead.
void OpenHelpDocument(const std::string& programFolder, THelpDocument document);

// "&Contents": "KORVEN_2012.chm".
void HelpContentsClick(const std::string& programFolder);
// "&User's Manual": "KORVEN 2012 Users Manual.pdf".
void UserssManual1Click(const std::string& programFolder);
// "&Technical Manual": "KorvenTechnicalManual.bat".
void Tec1Click(const std::string& programFolder);

// https, host, the check path and the query; an empty address when host is
// not a host name with an optional port ("host:8443"), bare or after
// "https://".
QUrl UpdateCheckUrl(const QString& host);
// Followed by the setting.
inline constexpr const char* kNoUpdateAddressText = "The \"Update Host\" setting does not make a web address:\r";
// "Check for &Updates": the page for the "Update Host" setting in the
// browser; a setting that makes no address is said instead.
void CheckforUpdates1Click();

// "2012.4.2".
std::string GetVersion();
// The release date in the user's short date format.
std::string GetReleaseDate();

}  // namespace app
