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
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <filesystem>

#include "app/shell/main_caption.h"
#include "app/shell/widgets/main_settings.h"
#include "app/shell/widgets/mdi_activation_router.h"
#include "app/shell/widgets/stage_menu.h"
#include "gridtable/widgets/table_form_factory.h"
#include "platform/guarded_call.h"
#include "platform/widgets/ansi.h"
#include "platform/widgets/mdi_child.h"
#include "project/program_data.h"
#include "project/project_file_names.h"
#include "project/stage_project_files.h"

namespace app {
namespace {

// The first dropped file that is a local file, or empty.
QString DroppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return {};
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setAcceptDrops(true);
  mdiArea_ = new QMdiArea(this);
  setCentralWidget(mdiArea_);
  new TMdiActivationRouter(mdiArea_);
  platform::SetMdiArea(mdiArea_);
  gridwidgets::RegisterTableForms();

  CreateFileMenu();
  stageMenu_ = menuBar()->addMenu(QStringLiteral("&Stage Construction"));
  stageMenu_->menuAction()->setVisible(false);
  CreateStageMenuItems(*this);
  computationMenu_ = menuBar()->addMenu(QStringLiteral("&Computation"));
  connect(computationMenu_, &QMenu::aboutToShow, this, [this] { platform::GuardedCall([this] { DeactivateActiveChild(); }); });
  QAction* run = computationMenu_->addAction(QStringLiteral("&Run Analysis"));
  run->setObjectName(QStringLiteral("CompRun"));
  connect(run, &QAction::triggered, this, &TMainForm::CompRunClick);
  CreateToolBar();

  statusText_ = new QLabel(QStringLiteral("Construction Stage Number:"), this);
  statusBar()->addWidget(statusText_, 1);

  RegisterMainHost(this);
  RegisterStageHost(this);
}

TMainForm::~TMainForm() {
  if (&MainHost() == this) RegisterMainHost(nullptr);
  if (&StageHost() == this) RegisterStageHost(nullptr);
}

void TMainForm::CreateFileMenu() {
  fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
  auto add = [this](const QString& caption, QKeySequence shortcut, void (TMainForm::*command)()) {
    QAction* item = fileMenu_->addAction(caption);
    item->setShortcut(shortcut);
    connect(item, &QAction::triggered, this, command);
    return item;
  };
  add(QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), &TMainForm::FileNewClick);
  add(QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), &TMainForm::FileOpenClick);
  QAction* save = fileMenu_->addAction(QStringLiteral("&Save"));
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(save, &QAction::triggered, this, [this] { FileSaveClick(); });
  connect(fileMenu_->addAction(QStringLiteral("Save &As...")), &QAction::triggered, this, [this] { FileSaveAsClick(); });
  fileMenu_->addSeparator();
  for (std::size_t i = 0; i < recentItems_.size(); ++i) {
    recentItems_[i] = fileMenu_->addAction(QString());
    recentItems_[i]->setVisible(false);
    connect(recentItems_[i], &QAction::triggered, this, [this, i] { RecentFileClick(static_cast<int>(i)); });
  }
  recentSeparator_ = fileMenu_->addSeparator();
  recentSeparator_->setVisible(false);
  add(QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), &TMainForm::FileExitClick);
  connect(fileMenu_, &QMenu::aboutToShow, this, [this] {
    platform::GuardedCall([this] { DeactivateActiveChild(); });
    RefreshRecentItems();
  });
}

void TMainForm::CreateToolBar() {
  toolBar_ = addToolBar(QStringLiteral("Toolbar"));
  toolBar_->setObjectName(QStringLiteral("ToolBar1"));
  auto add = [this](QStyle::StandardPixmap icon, const QString& hint) {
    QAction* button = toolBar_->addAction(style()->standardIcon(icon), hint);
    button->setToolTip(hint);
    return button;
  };
  connect(add(QStyle::SP_FileIcon, QStringLiteral("New Data File")), &QAction::triggered, this,
          &TMainForm::FileNewClick);
  connect(add(QStyle::SP_DialogOpenButton, QStringLiteral("Open Data File")), &QAction::triggered, this,
          &TMainForm::FileOpenClick);
  connect(add(QStyle::SP_DialogSaveButton, QStringLiteral("Save Data File")), &QAction::triggered, this,
          [this] { FileSaveClick(); });

  CreateStageButtons();
}

void TMainForm::RefreshRecentItems() {
  const int count = recentFiles_.Count();
  // A current folder removed meanwhile shortens nothing.
  std::error_code noFolder;
  const std::string folder = std::filesystem::current_path(noFolder).string();
  for (int i = 0; i < TRecentFiles::kSize; ++i) {
    QAction* item = recentItems_[static_cast<std::size_t>(i)];
    if (i < count) {
      QString caption = platform::FromAnsi(RecentFileCaption(i, recentFiles_.Entry(i), folder));
      item->setText(caption.replace(QChar('&'), QStringLiteral("&&")));
    }
    item->setVisible(i < count);
  }
  recentSeparator_->setVisible(count > 0);
}

void TMainForm::FormShow(const std::vector<std::string>& arguments) {
  if (const auto settings = ReadMainSettings()) {
    if (!settings->EditorPath.empty()) editorPath_ = settings->EditorPath;
    recentFiles_.Assign(settings->RecentFiles);
  } else {
    editorPath_.clear();
    recentFiles_.Clear();
  }
  platform::GuardedCall([&] {
    const std::string fileName = arguments.empty() ? std::string() : AbsoluteFileName(CommandLineFileName(arguments[0]));
    if (fileName.empty() || !std::filesystem::is_regular_file(fileName)) {
      NewProject();
      return;
    }
    // An older ".kvd" named on the command line is read in its own layout,
    // as a recent entry or a dropped file is.
    const TReadOutcome outcome = OpenProject(fileName, ReaderFormat(fileName, std::nullopt));
    if (outcome == TReadOutcome::Failed) {
      NewProject();
      return;
    }
    saveNeedsName_ = outcome == TReadOutcome::Partial;
    Stages::SplitOpenedProject(false);
    const std::string plotFile = PlotFileName(fileName);
    if (std::filesystem::exists(plotFile)) ReadPlotFile(plotFile, false);
  });
  if (!ProgramData) NewProject();
  SetCaption();
  ShowStageControls();
}

void TMainForm::SetCaption() { setWindowTitle(platform::FromAnsi(MainCaption(ProgramData->FileName))); }

void TMainForm::UpdatePrevFile(const std::string& fileName) {
  if (recentFiles_.Update(fileName)) UpdateRegistry();
}

void TMainForm::UpdateRegistry() { WriteMainSettings({editorPath_, recentFiles_.All()}); }

void TMainForm::CloseAllChildren() {
  QList<QPointer<QMdiSubWindow>> children;
  for (QMdiSubWindow* child : mdiArea_->subWindowList(QMdiArea::CreationOrder)) children.append(child);
  for (const auto& child : children)
    if (child) child->close();
}

void TMainForm::DeactivateActiveChild() {
  // The current child, also while another application has the focus.
  if (platform::MdiChild* child = platform::MdiChildOf(mdiArea_->currentSubWindow())) child->FormDeactivate();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  platform::GuardedCall([this] { DeactivateActiveChild(); });
  if (!QuerySaveChanges()) {
    event->ignore();
    return;
  }
  UpdateRegistry();
  CloseAllChildren();
  event->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
  const QString file = DroppedFile(event->mimeData());
  if (file.isEmpty()) return;
  event->acceptProposedAction();
  // Opened once the drop has ended: the save question and the notice are
  // modal boxes, which must not run inside the drop.
  const std::string fileName = platform::ToAnsi(file);
  QMetaObject::invokeMethod(this, [this, fileName] { OpenDroppedFile(fileName); }, Qt::QueuedConnection);
}

}  // namespace app
