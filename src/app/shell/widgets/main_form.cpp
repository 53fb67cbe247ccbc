/*
 * Builds the main window around an MDI area. Every command is bound once to a TMainActions action,
 * and the menus and toolbar are filled from those actions. Command states are recomputed from the
 * project after each command, on each project notice and as a menu opens. Committing menus,
 * dropped files and recent-file items go through the actions' commit gate, so the active child
 * takes or refuses its edits before the project changes. The active child's own menu is swapped
 * into the bar as children activate, and closing asks the File commands first, then saves settings
 * and closes the children.
 */
#include "app/shell/widgets/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <filesystem>
#include <optional>

#include "app/help/widgets/about_box.h"
#include "app/help/widgets/editor.h"
#include "app/help/widgets/help_commands.h"
#include "app/profile/widgets/side_view.h"
#include "app/run/widgets/program_folder.h"
#include "app/shell/main_caption.h"
#include "app/shell/widgets/main_actions.h"
#include "app/shell/widgets/main_settings.h"
#include "app/shell/widgets/mdi_activation_router.h"
#include "app/shell/widgets/window_menu.h"
#include "platform/guarded_call.h"
#include "platform/widgets/ansi.h"
#include "platform/widgets/mdi_child.h"
#include "platform/widgets/menu_caption.h"
#include "project/program_data.h"
#include "project/stage_files.h"
#include "project/stage_switching.h"
#include "project/widgets/stage_dialog.h"

namespace app {
namespace {

// The first dropped file that is a local file, or empty.
QString DroppedFile(const QMimeData* data) {
  // Without mime data or URLs there is nothing to open; remote URLs are skipped, so a drop of only
  // remote links gives an empty name.
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return {};
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setAcceptDrops(true);
  mdiArea_ = new QMdiArea(this);
  // A child reaching past the area's edges can be scrolled to.
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea_);
  new TMdiActivationRouter(mdiArea_);

  // DeactivateActiveChild is the commit gate for commands that act on the project, so a refusal by
  // the current MDI child stops them.
  actions_ = new TMainActions(this, [this] { return DeactivateActiveChild(); });
  // After each command the enabled, checked and visible states are recomputed.
  actions_->AfterCommand = [this] { RefreshCommandStates(); };
  // Commands are bound before the menus and toolbar are built, because those place the bound
  // actions and a menu left empty is hidden.
  BindCommands();
  CreateMenus();
  CreateToolBar();
  // Needs the actions bound already; it only arranges the icon swap for when the loop first waits.
  actions_->TakeThemeIconsWhenIdle();
  // Each activation swaps in the newly active child's own menu.
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &TMainForm::ShowChildMenu);

  statusText_ = new QLabel(QStringLiteral("Construction Stage Number:"), this);
  statusBar()->addWidget(statusText_, 1);

  // Every project change notice also recomputes the command states.
  notices_ = TProjectSubscription([this](TProjectChange) { RefreshCommandStates(); });
  // Room for a table and a graph side by side from the start.
  const QRect screenArea = screen()->availableGeometry();
  // For example, a 1920 by 1040 area gives a 1536 by 832 window; moving its centre onto the area's
  // centre puts its corner near (192, 104).
  resize(screenArea.size() * 4 / 5);
  move(screenArea.center() - rect().center());
}

TMainForm::~TMainForm() {
  // The area reports its children going while the window's base tears it
  // down, when this window is gone already.
  disconnect(mdiArea_, nullptr, this, nullptr);
}

void TMainForm::BindCommands() {
  actions_->Bind(TCommand::FileNew, [this] { files_.New(); });
  actions_->Bind(TCommand::FileOpen, [this] { files_.Open(); });
  actions_->Bind(TCommand::FileSave, [this] { files_.Save(); });
  actions_->Bind(TCommand::FileSaveAs, [this] { files_.SaveAs(); });
  actions_->Bind(TCommand::FileExit, [this] { close(); });
  BindDataAndOptions();
  // One action per stage, from 1 to kMaxStages; each handler captures its own stage number by
  // value.
  for (int stage = 1; stage <= kMaxStages; ++stage)
    actions_->Bind(StageCommand(stage), [stage] { SwitchStage(stage); });
  actions_->Bind(TCommand::CopyPreviousStage, [] { CopyPreviousStage(); });
  actions_->Bind(TCommand::OptionsStaged, [this] { ShowStagedDialog(this, true); });
  actions_->Bind(TCommand::SpeedButton7, [this] { ShowStagedDialog(this, false); });
  actions_->Bind(TCommand::CompRun, [this] { CompRunClick(); });
  // The editor path is read when the command runs, so a later SetEditorPath takes effect without
  // rebinding.
  actions_->Bind(TCommand::CompInput, [this] { CompInputClick(editorPath_); });
  actions_->Bind(TCommand::CompKernel, [this] { CompKernelClick(editorPath_); });
  actions_->Bind(TCommand::CompOutput, [this] { CompOutputClick(editorPath_); });
  actions_->Bind(TCommand::CompLayers, [] { ShowSideView(); });
  actions_->Bind(TCommand::SpeedButton6, [] { ShowSideView(); });
  // Each graph command holds a pointer to a TMainGraphs member and calls results_.Graphs() only
  // when it runs, so it acts on the graphs as they are at that moment.
  for (const auto& [command, graph] : {std::pair{TCommand::Comppy, &TMainGraphs::pltPY},
                                       {TCommand::CompDef, &TMainGraphs::pltDef},
                                       {TCommand::CompMom, &TMainGraphs::pltMom},
                                       {TCommand::CompShear, &TMainGraphs::pltShear},
                                       {TCommand::CompSoil, &TMainGraphs::pltSoil},
                                       {TCommand::DefMomShear, &TMainGraphs::pltDMS},
                                       {TCommand::CompLD, &TMainGraphs::pltLD},
                                       {TCommand::CompCombine, &TMainGraphs::PltCombine}})
    actions_->Bind(command, [this, member = graph] { (results_.Graphs().*member).Execute(); });
  actions_->Bind(TCommand::WindowCascade, [this] { mdiArea_->cascadeSubWindows(); });
  actions_->Bind(TCommand::WindowArrange, [this] { TWindowMenu::ArrangeIcons(mdiArea_); });
  actions_->Bind(TCommand::HelpContents, [] { HelpContentsClick(ProgramFolder()); });
  actions_->Bind(TCommand::UserssManual1, [] { UserssManual1Click(ProgramFolder()); });
  actions_->Bind(TCommand::Tec1, [] { Tec1Click(ProgramFolder()); });
  // Made on first use, owned by this window as one made at start-up would be.
  actions_->Bind(TCommand::HelpAbout, [this] {
    CreateAboutBox(this);
    ShowAboutBox();
  });
  actions_->Bind(TCommand::CheckforUpdates1, [] { CheckforUpdates1Click(); });
}

// The commits flag decides whether opening the menu asks the active child to commit and whether
// its closing is counted; either way the states are refreshed through GuardedCall before it shows.
QMenu* TMainForm::AddMenu(const char* name, const char* caption, bool commits) {
  QMenu* menu = menuBar()->addMenu(QString::fromLatin1(caption));
  menu->setObjectName(QString::fromLatin1(name));
  connect(menu, &QMenu::aboutToShow, this, [this, commits] {
    if (commits) actions_->CommitForMenu();
    platform::GuardedCall([this] { RefreshCommandStates(); });
  });
  // Only committing menus report their closing, so the open-menu count covers exactly the menus
  // that called CommitForMenu.
  if (commits) connect(menu, &QMenu::aboutToHide, actions_, &TMainActions::MenuClosed);
  return menu;
}

void TMainForm::CreateMenus() {
  using C = TCommand;
  fileMenu_ = AddMenu("FileMenu", "&File", true);
  actions_->AddTo(fileMenu_, {C::FileNew, C::FileOpen, C::FileSave, C::FileSaveAs, kSeparator});
  // A fixed set of TRecentFiles::kSize hidden items, labelled and shown by RefreshRecentItems;
  // each opens its entry through the commit gate, so the active child commits first.
  for (int i = 0; i < TRecentFiles::kSize; ++i) {
    QAction* item = fileMenu_->addAction(QString());
    item->setVisible(false);
    connect(item, &QAction::triggered, this, [this, i] { actions_->Run(true, [this, i] { files_.OpenRecent(i); }); });
    recentItems_.push_back(item);
  }
  // Shown only while at least one recent entry exists.
  recentSeparator_ = fileMenu_->addSeparator();
  recentSeparator_->setVisible(false);
  actions_->AddTo(fileMenu_, {C::FileExit});
  // Connected after AddMenu's own handler, so the recent captions are set after the commit and the
  // state refresh.
  connect(fileMenu_, &QMenu::aboutToShow, this, &TMainForm::RefreshRecentItems);

  QMenu* dataMenu = AddMenu("DataMenu", "Da&ta", true);
  // Sub-menus are owned by their parent menu and placed among the commands by AddTo;
  // RefreshCommandStates enables and shows them.
  soilLayerDataMenu_ = new QMenu(QStringLiteral("&Soil Layer Data"), dataMenu);
  soilLayerDataMenu_->setObjectName(QStringLiteral("SoilLayerDataMenu"));
  actions_->AddTo(soilLayerDataMenu_, {C::ShortTerm2, C::LongTerm2});
  dataLoadingMenu_ = new QMenu(QStringLiteral("&Distributed Active Earth Pressure"), dataMenu);
  dataLoadingMenu_->setObjectName(QStringLiteral("DataLoading"));
  actions_->AddTo(dataLoadingMenu_, {C::ShortTerm1, C::LongTerm1});
  actions_->AddTo(dataMenu,
                  {C::DataTitle, kSeparator, C::DataProp, C::DataCSD, C::DataAxLoads, soilLayerDataMenu_, kSeparator,
                   C::DistributedActiveEarthPressureMenu, dataLoadingMenu_, C::DataRebar, C::DataBoundCond, kSeparator,
                   C::DataSoilLayer, C::DataPYMod, kSeparator, C::DataPYCurves, C::DataSoilSpring, C::DataEICurves});

  QMenu* options = AddMenu("OptionsMenu", "&Options", true);
  connect(options, &QMenu::aboutToShow, this, [] { PrepareOptionsMenu(*ProgramData); });
  QMenu* units = new QMenu(QStringLiteral("&Units"), options);
  units->setObjectName(QStringLiteral("OptionsUnits"));
  actions_->AddTo(units, {C::EnglishUnits, C::SIUnits, C::FLUnits});
  connect(units, &QMenu::aboutToShow, this, &TMainForm::RefreshCommandStates);
  earthPressureMenu_ = new QMenu(QStringLiteral("Input Earth Pressure Options"), options);
  earthPressureMenu_->setObjectName(QStringLiteral("OptionsKoutpt"));
  actions_->AddTo(earthPressureMenu_, {C::Userinput, C::Gentriangular, C::Gentrape});
  // The project-specific preparation runs first, then the state refresh.
  connect(earthPressureMenu_, &QMenu::aboutToShow, this, [this] {
    PrepareEarthPressureMenu(*ProgramData);
    RefreshCommandStates();
  });
  actions_->AddTo(
      options, {units, kSeparator, earthPressureMenu_, C::OptionsKPYOP, kSeparator, C::OptionsConcentrate,
                C::OptionsTipRes, C::OptionsPYCurves, C::OptionsLateralSpring, C::OptionsPYMod, C::OptionsSurcharge,
                C::OptionsEICurves, kSeparator, C::OptionsLong, C::OptionsStaged, kSeparator, C::OptionofTexeEditor1});

  stageMenu_ = AddMenu("StageMenu", "&Stage Construction", true);
  actions_->AddTo(stageMenu_, {C::Stage1Menu, C::Stage2Menu, C::Stage3Menu, C::Stage4Menu, C::Stage5Menu, kSeparator,
                               C::CopyPreviousStage});
  // Hidden until RefreshCommandStates finds more than one stage.
  stageMenu_->menuAction()->setVisible(false);

  computationMenu_ = AddMenu("ComputationMenu", "&Computation", true);
  actions_->AddTo(computationMenu_,
                  {C::CompRun, kSeparator, C::CompInput, C::CompKernel, C::CompOutput, kSeparator, C::CompLayers});

  QMenu* graphics = AddMenu("GraphicsMenu", "&Graphics", false);
  actions_->AddTo(graphics, {C::Comppy, kSeparator, C::CompDef, C::CompMom, C::CompShear, C::CompSoil, C::DefMomShear,
                             kSeparator, C::CompLD, C::CompCombine});

  // The Window menu is handed to TWindowMenu together with the area and the actions.
  windowMenu_ = new TWindowMenu(AddMenu("ArrangeMenu", "&Window", true), mdiArea_, *actions_);

  QMenu* help = AddMenu("HelpMenu", "&Help", true);
  actions_->AddTo(help, {C::HelpContents, C::UserssManual1, C::Tec1, kSeparator, C::HelpAbout, C::CheckforUpdates1});

  // A menu none of whose commands the window offers yet stays off the bar.
  for (QMenu* menu : {dataMenu, options, computationMenu_, graphics, help})
    if (menu->isEmpty()) menu->menuAction()->setVisible(false);
}

void TMainForm::CreateToolBar() {
  using C = TCommand;
  toolBar_ = addToolBar(QStringLiteral("Toolbar"));
  toolBar_->setObjectName(QStringLiteral("ToolBar1"));
  actions_->AddTo(toolBar_, {C::FileNew, C::FileOpen, C::FileSave, kSeparator, C::CompRun, C::SpeedButton7,
                             C::CompOutput, C::SpeedButton6, kSeparator, C::Comppy, C::CompDef, C::CompMom,
                             C::CompShear, C::CompSoil, C::DefMomShear, C::CompLD});
  // Kept so the separator before the stage buttons can be hidden along with the Stage menu.
  stageSeparator_ = toolBar_->addSeparator();
  actions_->AddTo(toolBar_, {C::Stage1Menu, C::Stage2Menu, C::Stage3Menu, C::Stage4Menu, C::Stage5Menu});
}

QAction* TMainForm::Action(TCommand command) const { return actions_->Action(command); }

void TMainForm::RefreshCommandStates() {
  // Nothing to reflect before a project exists.
  if (!ProgramData) return;
  // One state snapshot drives every action and sub-menu in this pass.
  const TShellState state = ShellStateOf(*ProgramData, results_.Loaded(), results_.Graphs());
  actions_->Apply(state);
  const auto apply = [&state](QMenu* menu, TSubmenu submenu) {
    const TItemState item = SubmenuState(submenu, state);
    menu->menuAction()->setEnabled(item.Enabled);
    // A sub-menu shows only when its state allows it and it holds at least one entry.
    menu->menuAction()->setVisible(item.Visible && !menu->isEmpty());
  };
  apply(soilLayerDataMenu_, TSubmenu::SoilLayerDataMenu);
  apply(dataLoadingMenu_, TSubmenu::DataLoading);
  apply(earthPressureMenu_, TSubmenu::OptionsKoutpt);
  // A StageCount of 1 hides the Stage menu and the toolbar separator; a count of 3 shows both.
  const bool staged = state.StageCount > 1;
  stageMenu_->menuAction()->setVisible(staged);
  stageSeparator_->setVisible(staged);
}

void TMainForm::ShowChildMenu(QMdiSubWindow* window) {
  // childMenu_ is a QPointer, so it reads null once the previous menu's action is gone, and then
  // nothing is removed.
  if (childMenu_) menuBar()->removeAction(childMenu_);
  childMenu_ = nullptr;
  // insertMenu places the child's menu before Stage Construction's action and returns the action
  // that is kept for later removal.
  if (platform::MdiChild* child = platform::MdiChildOf(window))
    if (QMenu* menu = child->ChildMenu()) childMenu_ = menuBar()->insertMenu(stageMenu_->menuAction(), menu);
}

void TMainForm::RefreshRecentItems() {
  const TRecentFiles& recentFiles = files_.RecentFiles();
  // With a count of 3, items 0 to 2 get captions and show, and the rest hide; only shown items are
  // relabelled.
  const int count = recentFiles.Count();
  // A current folder removed meanwhile shortens nothing.
  std::error_code noFolder;
  // The error_code overload does not throw; on failure it yields an empty path, which is passed on
  // as an empty folder.
  const std::string folder = std::filesystem::current_path(noFolder).string();
  for (int i = 0; i < TRecentFiles::kSize; ++i) {
    QAction* item = recentItems_[static_cast<std::size_t>(i)];
    if (i < count) {
      item->setText(
          platform::MenuCaption(platform::DecodeFileName(RecentFileCaption(i, recentFiles.Entry(i), folder))));
    }
    item->setVisible(i < count);
  }
  recentSeparator_->setVisible(count > 0);
}

void TMainForm::FormShow(const QStringList& arguments) {
  TRecentFiles::Entries recentFiles;
  // Without settings the editor path is cleared and the recent list stays empty; an empty stored
  // path keeps the current one.
  if (const auto settings = ReadMainSettings()) {
    if (!settings->EditorPath.empty()) editorPath_ = settings->EditorPath;
    recentFiles = settings->RecentFiles;
  } else {
    editorPath_.clear();
  }
  files_.SetRecentFiles(recentFiles);
  // Only the first argument is used, encoded as a file name; with no arguments the File commands
  // start without a name.
  files_.Start(arguments.empty() ? std::nullopt : std::optional(platform::EncodeFileName(arguments[0])));
  // States are set once the project is in place.
  RefreshCommandStates();
}

void TMainForm::WriteSettings() { WriteMainSettings({editorPath_, files_.RecentFiles().All()}); }

void TMainForm::SetStatusText(const std::string& text) { statusText_->setText(platform::FromAnsi(text)); }

std::string TMainForm::StatusText() const { return platform::ToAnsi(statusText_->text()); }

void TMainForm::CloseAllChildren() {
  QList<QPointer<QMdiSubWindow>> children;
  // QPointers are taken first because a close may delete a sub-window, which then reads null and
  // is skipped.
  for (QMdiSubWindow* child : mdiArea_->subWindowList(QMdiArea::CreationOrder)) children.append(child);
  for (const auto& child : children)
    if (child) child->close();
}

bool TMainForm::DeactivateActiveChild() {
  // The current child, also while another application has the focus. A
  // commit that fails has shown why: it is a refusal.
  platform::MdiChild* child = platform::MdiChildOf(mdiArea_->currentSubWindow());
  // No child counts as taken. With a child, taken starts false, so a commit that throws inside
  // GuardedCall counts as refused.
  bool taken = child == nullptr;
  if (!taken) platform::GuardedCall([&] { taken = child->FormDeactivate(); });
  return taken;
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // A child that refuses its edits keeps the program open with them.
  if (!files_.MayClose()) {
    event->ignore();
    return;
  }
  // Only once the File commands allow closing are the settings written and the children closed.
  WriteSettings();
  CloseAllChildren();
  event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  // Only a drag that carries a local file is accepted; other drags are left refused.
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  const QString file = DroppedFile(event->mimeData());
  if (file.isEmpty()) return;
  event->acceptProposedAction();
  // Opened once the drop has ended: the save question and the notice are
  // modal boxes, which must not run inside the drop.
  const std::string fileName = platform::EncodeFileName(file);
  // Queued, then run through the commit gate, so the active child commits before the file replaces
  // the project.
  QMetaObject::invokeMethod(
      this, [this, fileName] { actions_->Run(true, [this, fileName] { files_.OpenNamed(fileName); }); },
      Qt::QueuedConnection);
}

}  // namespace app
