#pragma once
// TDlgSideView, "Side View": the current project's wall drawn to scale with
// its soil layers, restraints, external p-y curves, springs and a top view
// of the wall units. The drawing is rebuilt whenever the window becomes the
// active child and whenever the project changes; the caption reads out the
// depth below the wall top under the pointer; "Print" prints the page
// variant in landscape. It reads the project and changes nothing.

#include <QPointer>
#include <QWidget>

#include "app/profile/profile_geometry.h"
#include "platform/widgets/mdi_child.h"
#include "project/project_notice.h"

class QLabel;
class QPainter;
class QPushButton;

namespace app {

inline constexpr const char* kNoSectionsText = "One or more Pile Types does not have any sections";
inline constexpr const char* kProfileJobTitle = "Soil-Pile Profile";

class TDlgSideView final : public QWidget, public platform::MdiChild {
  Q_OBJECT

 public:
  TDlgSideView();

  // Rebuilds the wall and the world box from the project, then fits the
  // view. A wall that cannot be built is reported and the window closes
  // once the handler has returned.
  void FormActivate() override;
  // Prints on the printer chosen for the job.
  void Button1Click();
  // The page variant of the drawing on a printer's painter.
  void Draw2(QPainter& painter, int pageWidth, int pageHeight) const;

  const TProfileGeometry& Geometry() const { return geometry_; }
  // The size the window opens with, whatever its few controls need.
  QSize sizeHint() const override;

  QLabel* Label1 = nullptr;
  QPushButton* Button1 = nullptr;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void FormResize();
  void CloseLater();

  TProfileGeometry geometry_;
  TProjectSubscription projectChanges_;
};

// Brings the one profile view to the front, making it when none is open.
void ShowSideView();
// The open profile view, or nullptr.
TDlgSideView* DlgSideView();

}  // namespace app
