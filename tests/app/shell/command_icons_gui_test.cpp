/*
 * Checks that the main actions show their own pictures as soon as they are bound, and take a theme
 * icon only after TakeThemeIconsWhenIdle has had a turn of the event loop. The fixture builds a
 * one-icon theme "plain" in a temporary folder and makes it the only theme search path. Its
 * destructor puts back Qt's process-wide search paths and theme name. Each test sets the theme
 * name before binding, calls TakeThemeIconsWhenIdle, runs Idle and then reads each action's icon.
 */
#include "app/shell/widgets/command_icons.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QEventLoop>
#include <QIcon>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "app/shell/widgets/main_actions.h"
#include "support/fixtures.h"

namespace {

using app::TCommand;

// An icon theme "plain" in a folder of its own, with a document-new icon
// and nothing else.
class ThemeTest : public testing::Test {
 protected:
  // Qt's theme search paths and theme name are global to the process, so they are saved here
  // before being changed and restored by the destructor.
  ThemeTest() : paths_(QIcon::themeSearchPaths()), name_(QIcon::themeName()) {
    const std::filesystem::path theme = std::filesystem::path(dir_.Path()) / "plain";
    std::filesystem::create_directories(theme / "32x32" / "actions");
    // Qt looks for icons only in the directories the index lists, so the single fixed-size 32
    // folder named here must match the folder created above.
    std::ofstream(theme / "index.theme")
        << "[Icon Theme]\nName=Plain\nDirectories=32x32/actions\n\n[32x32/actions]\nSize=32\nType=Fixed\n";
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    picture.save(QString::fromStdString((theme / "32x32" / "actions" / "document-new.png").string()));
    // Only the temporary folder is searched, so "plain" resolves there and no installed system
    // theme can supply icons.
    QIcon::setThemeSearchPaths({QString::fromStdString(dir_.Path())});
  }
  ~ThemeTest() override {
    QIcon::setThemeSearchPaths(paths_);
    QIcon::setThemeName(name_);
  }

  // Runs the event loop until it has waited for events once or more.
  static void Idle() {
    QEventLoop loop;
    // The 50 ms single-shot timer bounds the wait, and work already queued on the loop gets its
    // turn before the quit.
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
  }

  testsupport::TempDir dir_;
  QWidget owner_;
  // owner_ is declared before actions_, so the actions are destroyed first while their owner
  // widget still exists.
  app::TMainActions actions_{&owner_, [] { return true; }};

 private:
  QStringList paths_;
  QString name_;
};

TEST_F(ThemeTest, TheOwnPicturesShowAtOnceAndTheThemesOnceIdle) {
  QIcon::setThemeName(QStringLiteral("plain"));
  QAction* fileNew = actions_.Bind(TCommand::FileNew, [] {});
  QAction* fileOpen = actions_.Bind(TCommand::FileOpen, [] {});
  QAction* compDef = actions_.Bind(TCommand::CompDef, [] {});
  // Our own pictures, the theme not asked yet.
  for (QAction* action : {fileNew, fileOpen, compDef}) {
    EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
    // An empty icon name means the icon was not taken from a theme, which tells the action's own
    // picture apart from the theme's.
    EXPECT_TRUE(action->icon().name().isEmpty()) << action->objectName().toStdString();
  }
  actions_.TakeThemeIconsWhenIdle();
  Idle();
  EXPECT_EQ(fileNew->icon().name(), QStringLiteral("document-new"));
  // Not in the theme, or no standard icon: the own picture stays.
  for (QAction* action : {fileOpen, compDef}) {
    EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
    EXPECT_TRUE(action->icon().name().isEmpty()) << action->objectName().toStdString();
  }
}

TEST_F(ThemeTest, WithoutAThemeTheOwnPicturesStay) {
  QIcon::setThemeName(QString());
  QAction* fileNew = actions_.Bind(TCommand::FileNew, [] {});
  actions_.TakeThemeIconsWhenIdle();
  Idle();
  EXPECT_FALSE(fileNew->icon().isNull());
  EXPECT_TRUE(fileNew->icon().name().isEmpty());
  // With no theme name set, ThemeIcon yields a null icon, so there is nothing to swap in and the
  // action's own picture remains.
  EXPECT_TRUE(app::ThemeIcon(TCommand::FileNew).isNull());
}

}  // namespace
