// The program's own start-up, ended at the first idle after its main window
// shows: started as a process by startup_bench. The window's shape goes to
// the standard output first, for the floor to copy.

#include <cstdio>

#include "app/shell/widgets/main_form.h"
#include "app/shell/widgets/program.h"
#include "idle_exit.h"
#include "window_shape.h"

int main(int argc, char** argv) {
  return app::RunProgram(argc, argv, [](app::TMainForm& form) {
    std::puts(bench::ShapeOf(form).Line().c_str());
    bench::ExitAtFirstIdle(form);
  });
}
