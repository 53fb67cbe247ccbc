/*
 * Builds the Stage Construction menu: one checkable item per stage up to kMaxStages, then Copy
 * Previous Stage, each running its stage command under GuardedCall. The items' enabled and checked
 * states are not tracked between drop-downs. Instead they are recomputed from ProgramData each
 * time the menu is about to show, after the active child has committed.
 */
#include "app/shell/widgets/stage_menu.h"

#include <QAction>
#include <QMenu>
#include <array>

#include "app/shell/widgets/main_form.h"
#include "platform/guarded_call.h"
#include "project/program_data.h"
#include "project/stage_controls.h"
#include "project/stage_switching.h"
#include "project/widgets/stage_dialog.h"

namespace app {

void CreateStageMenuItems(TMainForm& form) {
  QMenu* menu = form.StageMenu();
  // The array is shared so the aboutToShow lambda can keep it alive after this function returns.
  auto items = std::make_shared<std::array<QAction*, kMaxStages>>();
  for (int stage = 1; stage <= kMaxStages; ++stage) {
    QAction* item = menu->addAction(QStringLiteral("Stage &%1").arg(stage));
    item->setObjectName(QStringLiteral("Stage%1Menu").arg(stage));
    item->setCheckable(true);
    QObject::connect(item, &QAction::triggered, &form, [stage] { platform::GuardedCall([stage] { Stages::SelectStage(stage); }); });
    (*items)[static_cast<std::size_t>(stage - 1)] = item;
  }
  menu->addSeparator()->setObjectName(QStringLiteral("N17"));
  QAction* copy = menu->addAction(QStringLiteral("Copy &Previous Stage"));
  copy->setObjectName(QStringLiteral("CopyPreviousStage"));
  QObject::connect(copy, &QAction::triggered, &form, [] { platform::GuardedCall([] { Stages::CopyPreviousStage(); }); });

  QObject::connect(menu, &QMenu::aboutToShow, &form, [&form, items, copy] {
    // The child commits first, so the stage count and current stage read next include its edits.
    platform::GuardedCall([&form] { form.DeactivateActiveChild(); });
    // StageMenuStates maps the count and current stage to per-item flags plus the Copy Previous
    // flag.
    const TStageMenuState state = StageMenuStates(ProgramData->StageCount, ProgramData->CurrentStage);
    for (std::size_t i = 0; i < items->size(); ++i) {
      (*items)[i]->setEnabled(state.Enabled[i]);
      (*items)[i]->setChecked(state.Checked[i]);
    }
    copy->setEnabled(state.CopyPreviousEnabled);
  });
}

void ShowStageCountDialog(TMainForm& form, bool modal) {
  // As with the menu, the active child commits before the dialog opens.
  platform::GuardedCall([&form] { form.DeactivateActiveChild(); });
  ShowStagedDialog(form.StagedDialog, &form, modal);
}

}  // namespace app
