/*
 * Builds and drives the staged-construction dialog; ShowStagedDialog keeps the one instance in a
 * QPointer, which reads null once the dialog, deleted on close, is gone. Each activation that is
 * not a return from one of its own child windows reloads the checkbox and count from ProgramData.
 * The checkbox, the arrows and the count field keep each other consistent. OK hands the rounded
 * count to ApplyStageCount and closes only when that succeeds. A project notice checks again
 * whether long-term analysis blocks staging.
 */
#include "project/widgets/stage_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "common/unit_system.h"
#include "common/widgets/data_edit.h"
#include "platform/guarded_call.h"
#include "platform/prompt.h"
#include "platform/widgets/one_instance.h"
#include "project/main_host.h"
#include "project/program_data.h"
#include "project/stage_count.h"
#include "project/stage_files.h"

namespace {

constexpr const char* kCountCaption = "Enter the total number of stages (Max. = 5, Min =2)";
constexpr int kMinStages = 2;

QPointer<TDlgStaged> stagedDialog;

constexpr const char* kExplanation =
    "Staged construction is analysed in a simplified way. The program does not trace the stress history of the "
    "soil and the structure from one stage to the next: the earth pressure, the restrained boundary conditions "
    "and the p-y curves of each stage are taken as the initial condition of that stage. The p-y curves are "
    "generated anew for every stage from its excavation depth, wall height and water table.\n\n"
    "Because of this simplification, the results of a staged analysis are left to the judgement of the user.";

}  // namespace

TDlgStaged::TDlgStaged(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Staged Construction Options"));
  // Sizes are given at 96 DPI; for example, at 144 DPI the scale is 1.5 and the window is 842 by
  // 719 pixels.
  const qreal scale = logicalDpiX() / 96.0;
  resize(qRound(561 * scale), qRound(479 * scale));

  auto* memo = new QPlainTextEdit(QString::fromLatin1(kExplanation), this);
  memo->setObjectName(QStringLiteral("Memo2"));
  memo->setReadOnly(true);
  memo->setFrameShape(QFrame::NoFrame);
  memo->setStyleSheet(QStringLiteral("QPlainTextEdit { color: navy; font-weight: bold; background: transparent; }"));

  auto* group = GroupBox1 = new QGroupBox(this);
  StageAnalysis = new QCheckBox(QStringLiteral("Conduct &Staged-Construction Analysis"), group);
  Label5 = new QLabel(group);
  deStage = new TDataEdit(group);
  deStage->SetIntegerOnly(true);
  deStage->SetMaxVal(5.0L);
  // A minimum of 1 admits the unstaged count set when the box is unticked; the arrows themselves
  // stop at kMinStages.
  deStage->SetMinVal(1.0L);
  deStage->SetNumber(2.0L);
  deStage->SetUnits(kEnglishUnits);
  deStage->SetCaption(kCountCaption);
  deStage->SetEditLabel(Label5);
  UpDown1Up = new QToolButton(group);
  UpDown1Up->setArrowType(Qt::UpArrow);
  UpDown1Down = new QToolButton(group);
  UpDown1Down->setArrowType(Qt::DownArrow);

  auto* arrows = new QVBoxLayout;
  arrows->setSpacing(0);
  arrows->addWidget(UpDown1Up);
  arrows->addWidget(UpDown1Down);
  auto* countRow = new QHBoxLayout;
  countRow->addWidget(Label5, 1);
  countRow->addWidget(deStage);
  countRow->addLayout(arrows);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(StageAnalysis);
  groupLayout->addLayout(countRow);

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setDefault(true);
  Button2 = new QPushButton(QStringLiteral("Cancel"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(memo, 1);
  layout->addWidget(group);
  layout->addLayout(buttons);

  // Ticked by any route: the mouse, the keyboard or an assistive tool.
  connect(StageAnalysis, &QCheckBox::toggled, this,
          [this] { platform::GuardedCall([this] { StageAnalysisClick(); }); });
  connect(UpDown1Up, &QToolButton::clicked, this, [this] { platform::GuardedCall([this] { UpDown1Click(true); }); });
  connect(UpDown1Down, &QToolButton::clicked, this, [this] { platform::GuardedCall([this] { UpDown1Click(false); }); });
  connect(Button1, &QPushButton::clicked, this, [this] { platform::GuardedCall([this] { Button1Click(); }); });
  // Cancel is not wrapped in GuardedCall; it only closes the dialog.
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

  // Long-term analysis switched on or off while the window is open.
  notices_ = TProjectSubscription([this](TProjectChange) {
    // A notice may arrive with no project loaded, so ProgramData is checked before OfferStaging
    // reads it.
    if (ProgramData) OfferStaging();
  });
}

bool TDlgStaged::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate) {
    // The window taking over is already the active one.
    QWidget* now = QApplication::activeWindow();
    // Reset on each deactivation and set only when the new active window has this dialog among its
    // parents, for example a message box owned by it; the exchange on activation clears it again.
    lostToOwnWindow_ = false;
    for (QWidget* w = now ? now->parentWidget() : nullptr; w; w = w->parentWidget())
      if (w == this) lostToOwnWindow_ = true;
  }
  // Coming back from its own message box keeps what the user typed.
  if (event->type() == QEvent::WindowActivate && !std::exchange(lostToOwnWindow_, false))
    platform::GuardedCall([this] { FormActivate(); });
  return QDialog::event(event);
}

void TDlgStaged::FormActivate() {
  deStage->SetNumber(ProgramData->StageCount);
  {
    // Blocking toggled means StageAnalysisClick runs exactly once just after, whether or not the
    // checked state changed.
    const QSignalBlocker loading(StageAnalysis);
    StageAnalysis->setChecked(ProgramData->StageCount > 1);
  }
  StageAnalysisClick();
  OfferStaging();
}

void TDlgStaged::OfferStaging() {
  // Both the group and OK follow LongTermAnalysis, so OK cannot apply a count while it is on.
  const bool offered = !ProgramData->LongTermAnalysis;
  GroupBox1->setEnabled(offered);
  Button1->setEnabled(offered);
}

void TDlgStaged::StageAnalysisClick() {
  if (StageAnalysis->isChecked()) {
    // For example, ticking with a count of 1 gives 2, while a count of 3 set earlier stays;
    // unticking always forces 1.
    if (deStage->Number() == 1.0L) deStage->SetNumber(kMinStages);
  } else {
    deStage->SetNumber(1.0L);
  }
  EnableCount(StageAnalysis->isChecked());
}

void TDlgStaged::UpDown1Click(bool up) {
  const long double count = deStage->Number();
  // The arrows step by one within kMinStages to kMaxStages; for example, at 2 the down arrow does
  // nothing, so they never reach 1.
  if (up && count < kMaxStages) deStage->SetNumber(count + 1.0L);
  if (!up && count > kMinStages) deStage->SetNumber(count - 1.0L);
}

void TDlgStaged::Button1Click() {
  // A stage file holds no long-term block: staging would drop it.
  if (ProgramData->LongTermAnalysis || !IsDataEditValid(deStage)) return;
  // What was typed into the window left for this one belongs to the stage
  // shown now; the stage files are rewritten from the project.
  if (!MainHost().DeactivateActiveChild()) return;
  // Number is a long double rounded to the nearest integer, so 3.0 gives 3; the dialog stays open
  // when ApplyStageCount returns false.
  if (ApplyStageCount(static_cast<int>(std::lround(static_cast<double>(deStage->Number()))))) close();
}

void TDlgStaged::Button2Click() { close(); }

void TDlgStaged::EnableCount(bool enabled) {
  deStage->setEnabled(enabled);  // the field's label follows it
  UpDown1Up->setEnabled(enabled);
  UpDown1Down->setEnabled(enabled);
}

void ShowStagedDialog(QWidget* owner, bool modal) {
  // Reuses the dialog that already exists; owner matters only when a new one is made.
  TDlgStaged* dialog = platform::OneInstance(stagedDialog, [owner] { return new TDlgStaged(owner); });
  if (modal) {
    // exec blocks until the dialog closes.
    dialog->exec();
    return;
  }
  // Non-modal: shown, raised and activated, and the activation reloads the count from the project.
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

// Reads null once the dialog has been deleted after closing.
TDlgStaged* StagedDialog() { return stagedDialog; }
