#pragma once
// The About box: the program, its version, today's and the release date,
// the computer's IP address and the maker's details. One box for the whole
// run, shown modally; its texts are filled in anew on every showing.

#include <QDate>
#include <QDialog>
#include <functional>

#include "app/help/widgets/local_address.h"
#include "app/help/widgets/maker_settings.h"

class QLabel;

namespace app {

class TAboutBox final : public QDialog {
  Q_OBJECT

 public:
  using TClock = std::function<QDate()>;

  explicit TAboutBox(QWidget* parent = nullptr);

  // The version, today's date, the release date and the IP address, in
  // that order.
  void FormActivate();
  // The support mail address and the web address through the desktop.
  void Label4Click();
  void Label6Click();

  // Stand-ins for the system clock and the address lookups.
  void SetClock(TClock clock) { clock_ = std::move(clock); }
  void SetHostLookup(THostLookup lookup) { hostLookup_ = std::move(lookup); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TMakerSettings maker_;
  TClock clock_;
  THostLookup hostLookup_;
  QLabel* version_ = nullptr;
  QLabel* today_ = nullptr;
  QLabel* release_ = nullptr;
  QLabel* ipAddress_ = nullptr;
};

// Makes the one box, owned by owner; later calls return it.
TAboutBox* CreateAboutBox(QWidget* owner);
// The box, or nullptr before it was made.
TAboutBox* AboutBox();
// "&About...": the box, modally. Made first, owned by the active window,
// when none was made yet.
void ShowAboutBox();

}  // namespace app
