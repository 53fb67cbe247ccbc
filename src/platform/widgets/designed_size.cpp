#include "platform/widgets/designed_size.h"

#include <QWidget>

namespace platform {

void SetDesignedSize(QWidget& window, QSize least, QSize designed) {
  // An explicit minimum size overrides the layout's own, so it takes both.
  window.setMinimumSize(least.expandedTo(window.minimumSizeHint()));
  window.resize(designed.expandedTo(window.minimumSize()));
}

}  // namespace platform
