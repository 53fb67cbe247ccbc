// The stage machinery as the main window shows it.

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

#include "app/shell/widgets/main_form.h"
#include "platform/guarded_call.h"
#include "platform/widgets/ansi.h"
#include "project/stage_switching.h"

namespace app {

void TMainForm::CreateStageButtons() {
  stageSeparator_ = toolBar_->addSeparator();
  stageSeparator_->setVisible(false);
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  for (int stage = 1; stage <= kMaxStages; ++stage) {
    QAction* button = toolBar_->addAction(QString::number(stage));
    button->setToolTip(QStringLiteral("Stage Const. %1").arg(stage));
    button->setCheckable(true);
    button->setVisible(false);
    group->addAction(button);
    connect(button, &QAction::triggered, this, [stage] {
      // A switch that failed leaves the buttons on the stage still loaded.
      if (!platform::GuardedCall([stage] { Stages::SwitchStage(stage); }))
        platform::GuardedCall(Stages::UpdateStageButtons);
    });
    stageButtons_[static_cast<std::size_t>(stage - 1)] = button;
  }
}

void TMainForm::SetStatusText(const std::string& text) { statusText_->setText(platform::FromAnsi(text)); }

std::string TMainForm::StatusText() const { return platform::ToAnsi(statusText_->text()); }

void TMainForm::SetStageMenuVisible(bool visible) { stageMenu_->menuAction()->setVisible(visible); }

void TMainForm::ShowStageButtons(const TStageButtonState& state) {
  stageSeparator_->setVisible(state.Visible);
  for (std::size_t i = 0; i < stageButtons_.size(); ++i) {
    stageButtons_[i]->setVisible(state.Visible);
    stageButtons_[i]->setEnabled(state.Enabled[i]);
    stageButtons_[i]->setChecked(state.Down[i]);
  }
}

void TMainForm::ShowStageControls() {
  Stages::ShowStageDisplay();
  Stages::UpdateStageButtons();
}

}  // namespace app
