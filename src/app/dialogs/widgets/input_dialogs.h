#pragma once
// The commands that show the input dialogs. Each shows its one dialog as a
// child of the main window, making it when it is not open (brought to the
// front when it is), and returns it.

#include "app/dialogs/widgets/options_dialog.h"

namespace app {

class TdlgTitle;
class TDlgProp;
class TdlgCSD;
class TDlgRebar;
class TDlgSpring;
class TDlgConLoads;
class TRadioAnalysis;
class TDlgMat;

// Data menu.
TdlgTitle* ShowTitleDialog();                 // "&Title"
TDlgProp* ShowWallPropertiesDialog();         // "Wall &Properties"
TdlgCSD* ShowWallConfigurationDialog();       // "&Wall Configuration"
TDlgRebar* ShowSurchargeDialog();             // "&Additional Surcharge"
TDlgConLoads* ShowConcentratedLoadsDialog();  // "&Concentrated Loads on the Wall"
TDlgSpring* ShowSpringDialog();               // "&Lateral Spring and Rotational Restraints"
// Options menu, "&Option of Text Editor...". editorPath is taken when the
// dialog is made.
TDlgOptions* ShowOptionsDialog(TEditorPathAccess editorPath);
// Opened by no menu item or control.
TRadioAnalysis* ShowAnalysisTypeDialog();
TDlgMat* ShowMaterialDialog();

}  // namespace app
