/*
 * Builds the single about window. The constructor lays out fixed texts and the maker's details,
 * read once by ReadMakerSettings. On each show, showEvent refills the version, today's date, the
 * release date and the local IP address, resizes the box, and centres it on its screen. The two
 * link labels open the support mail and the web address. A module-level QPointer holds the one
 * instance: CreateAboutBox makes it through OneInstance, AboutBox returns it, and ShowAboutBox
 * runs it modally over the active window.
 */
#include "app/help/widgets/about_box.h"

#include <QApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "app/help/widgets/desktop.h"
#include "app/help/widgets/help_commands.h"
#include "platform/guarded_call.h"
#include "platform/widgets/ansi.h"
#include "platform/widgets/one_instance.h"

namespace app {
namespace {

// QPointer reads null once the box is deleted, so AboutBox then returns null.
QPointer<TAboutBox> aboutBox;

QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// A label holding one link, which the keyboard reaches too. Backtab from the
// link leaves the label: the label's own search for the link before it finds
// the same one again, and would keep the focus for ever.
class TLinkLabel final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  bool focusNextPrevChild(bool next) override {
    // Past the label's link search, to the window's own: the control before.
    if (!next && hasSelectedText()) return QFrame::focusNextPrevChild(next);  // NOLINT(bugprone-parent-virtual-call)
    return QLabel::focusNextPrevChild(next);
  }
};

// An address shown as a link; clicking it runs click.
template <class Click>
QLabel* NewLinkLabel(const QString& name, const QString& address, QWidget* parent, Click click) {
  // The address is HTML-escaped so characters such as & show literally; the href is only a
  // placeholder, and the action comes from click.
  auto* label = new TLinkLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(address.toHtmlEscaped()), parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // With parent as the context, the connection ends when parent is destroyed.
  QObject::connect(label, &QLabel::linkActivated, parent, [click] { platform::GuardedCall(click); });
  return label;
}

QIcon ProgramIcon(const QWidget* widget) {
  const QIcon icon = QApplication::windowIcon();
  // Without an application icon, the style's computer icon stands in.
  return icon.isNull() ? widget->style()->standardIcon(QStyle::SP_ComputerIcon) : icon;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      maker_(ReadMakerSettings()),
      clock_([] { return QDate::currentDate(); }),
      hostLookup_(SystemHostLookup()) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About Korven"));

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  QLabel* icon = NewLabel(QStringLiteral("ProgramIcon"), QString(), panel);
  icon->setPixmap(ProgramIcon(this).pixmap(48, 48));
  icon->setFixedSize(48, 48);
  icon->setScaledContents(true);

  QLabel* product = NewLabel(QStringLiteral("ProductName"), QStringLiteral("Korven"), panel);
  QFont productFont = product->font();
  productFont.setBold(true);
  productFont.setPointSizeF(productFont.pointSizeF() * 1.6);
  product->setFont(productFont);
  // Left empty until FormActivate fills it.
  version_ = NewLabel(QStringLiteral("Version"), QString(), panel);

  auto* heading = new QVBoxLayout;
  heading->addWidget(product);
  heading->addWidget(version_);
  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addLayout(heading, 1);

  QLabel* comments = NewLabel(QStringLiteral("Comments"),
                              QStringLiteral("A program for the analysis of flexible retaining structures"), panel);
  comments->setAlignment(Qt::AlignCenter);
  comments->setWordWrap(true);
  // A minimum width so the wrapped comment does not shrink to a narrow column.
  comments->setMinimumWidth(320);

  // Made in the order they stand, which Tab follows.
  QLabel* mail = NewLinkLabel(QStringLiteral("Label4"), maker_.SupportMail, panel, [this] { Label4Click(); });
  QLabel* web = NewLinkLabel(QStringLiteral("Label6"), maker_.WebAddress, panel, [this] { Label6Click(); });
  QFont webFont = web->font();
  webFont.setBold(true);
  webFont.setItalic(true);
  web->setFont(webFont);

  auto* dates = new QFormLayout;
  // These three are empty until FormActivate fills them.
  ipAddress_ = NewLabel(QStringLiteral("lblIPAddress"), QString(), panel);
  today_ = NewLabel(QStringLiteral("lbltoday"), QString(), panel);
  release_ = NewLabel(QStringLiteral("lblrelease"), QString(), panel);
  dates->addRow(NewLabel(QStringLiteral("Label11"), QStringLiteral("IP Address :"), panel), ipAddress_);
  dates->addRow(NewLabel(QStringLiteral("Label8"), QStringLiteral("Today's Date:"), panel), today_);
  dates->addRow(NewLabel(QStringLiteral("Label12"), QStringLiteral("Current Release Date:"), panel), release_);

  auto* texts = new QVBoxLayout(panel);
  texts->addLayout(top);
  texts->addWidget(comments);
  texts->addSpacing(8);
  texts->addWidget(NewLabel(QStringLiteral("MakerName"), maker_.Name, panel));
  texts->addWidget(NewLabel(QStringLiteral("Notice"), maker_.Notice, panel));
  texts->addWidget(NewLabel(QStringLiteral("Telephone"), QStringLiteral("Telephone: ") + maker_.Telephone, panel));
  texts->addWidget(NewLabel(QStringLiteral("Fax"), QStringLiteral("Fax: ") + maker_.Fax, panel));
  texts->addWidget(mail);
  texts->addWidget(web);
  texts->addSpacing(8);
  texts->addLayout(dates);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  // As the default button, it closes the box on Enter.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(panel);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void TAboutBox::FormActivate() {
  version_->setText(QStringLiteral("Version ") + platform::FromAnsi(GetVersion()));
  // Today's date in the default locale's long format.
  today_->setText(QLocale().toString(clock_(), QLocale::LongFormat));
  release_->setText(platform::FromAnsi(GetReleaseDate()));
  ipAddress_->setText(LocalIpAddress(hostLookup_));
}

void TAboutBox::Label4Click() { OpenUrl(SupportMailUrl(maker_.SupportMail)); }

void TAboutBox::Label6Click() {
  const QUrl url = WebAddressUrl(maker_.WebAddress);
  // An invalid web address opens nothing.
  if (url.isValid()) OpenUrl(url);
}

void TAboutBox::showEvent(QShowEvent* event) {
  // The texts are filled before adjustSize, so the size fits them.
  platform::GuardedCall([this] { FormActivate(); });
  // The new texts may need another size before the box is placed.
  adjustSize();
  QDialog::showEvent(event);
  // Centred on the screen's available area after the base showEvent; with no screen the box stays
  // where it is.
  if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());
}

TAboutBox* CreateAboutBox(QWidget* owner) {
  // The box is parented to owner, so when owner is not null Qt deletes it with owner and aboutBox
  // then reads null.
  return platform::OneInstance(aboutBox, [owner] { return new TAboutBox(owner); });
}

TAboutBox* AboutBox() { return aboutBox; }

void ShowAboutBox() {
  // activeWindow may be null, in which case the box has no parent; exec blocks until the box is
  // closed.
  platform::GuardedCall([] { CreateAboutBox(QApplication::activeWindow())->exec(); });
}

}  // namespace app
