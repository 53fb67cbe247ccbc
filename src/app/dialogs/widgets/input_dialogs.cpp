/*
 * Holds one QPointer slot per input dialog and shows each through platform::ShowOneInstance,
 * making a new dialog only while its slot is empty. Each QPointer goes null when its dialog is
 * destroyed, so the next command builds a fresh dialog. That dialog loads from the project when
 * first shown.
 */
#include "app/dialogs/widgets/input_dialogs.h"

#include <QPointer>

#include "app/dialogs/widgets/analysis_dialog.h"
#include "app/dialogs/widgets/material_dialog.h"
#include "app/dialogs/widgets/option_table_dialog.h"
#include "app/dialogs/widgets/surcharge_dialog.h"
#include "app/dialogs/widgets/title_dialog.h"
#include "app/dialogs/widgets/wall_configuration_dialog.h"
#include "app/dialogs/widgets/wall_properties_dialog.h"
#include "platform/widgets/mdi_child.h"

namespace app {
namespace {

// The dialog held by slot, made while the slot is empty; a closed dialog
// frees itself, which empties its slot.
template <class Dialog, class... Args>
Dialog* ShowDialog(QPointer<Dialog>& slot, Args&&... args) {
  // The lambda captures args by reference, so they are forwarded only when a new dialog is made;
  // an open dialog ignores them.
  return platform::ShowOneInstance(slot, [&] { return new Dialog(std::forward<Args>(args)...); });
}

QPointer<TdlgTitle> dlgTitle;
QPointer<TDlgOptions> DlgOptions;
QPointer<TDlgProp> DlgProp;
QPointer<TdlgCSD> dlgCSD;
QPointer<TDlgRebar> DlgRebar;
QPointer<TDlgSpring> DlgSpring;
QPointer<TDlgConLoads> DlgConLoads;
QPointer<TRadioAnalysis> RadioAnalysis;
QPointer<TDlgMat> DlgMat;

}  // namespace

TdlgTitle* ShowTitleDialog() { return ShowDialog(dlgTitle); }
TDlgProp* ShowWallPropertiesDialog() { return ShowDialog(DlgProp); }
TdlgCSD* ShowWallConfigurationDialog() { return ShowDialog(dlgCSD); }
TDlgRebar* ShowSurchargeDialog() { return ShowDialog(DlgRebar); }
TDlgConLoads* ShowConcentratedLoadsDialog() { return ShowDialog(DlgConLoads); }
TDlgSpring* ShowSpringDialog() { return ShowDialog(DlgSpring); }
// editorPath reaches only a newly made dialog; an open one keeps the access it was made with.
TDlgOptions* ShowOptionsDialog(TEditorPathAccess editorPath) { return ShowDialog(DlgOptions, std::move(editorPath)); }
TRadioAnalysis* ShowAnalysisTypeDialog() { return ShowDialog(RadioAnalysis); }
TDlgMat* ShowMaterialDialog() { return ShowDialog(DlgMat); }

}  // namespace app
