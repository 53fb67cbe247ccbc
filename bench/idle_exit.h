#pragma once
// The end of a start-up probe: at the first idle of the event loop after
// the window is exposed, the window's caption goes to the standard output
// and the process ends at once, so that its parent times the start alone.

#include <QAbstractEventDispatcher>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace bench {

inline void ExitAtFirstIdle(QWidget& window) {
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &window, [&window] {
    if (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) return;
    std::puts(window.windowTitle().toLocal8Bit().constData());
    std::fflush(stdout);
    std::_Exit(0);
  });
}

}  // namespace bench
