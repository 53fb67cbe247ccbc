// The program's own start-up, ended at the first idle after its main window
// shows: started as a process by startup_bench.

#include "app/shell/widgets/main_form.h"
#include "app/shell/widgets/program.h"
#include "idle_exit.h"

int main(int argc, char** argv) {
  return app::RunProgram(argc, argv, [](app::TMainForm& form) { bench::ExitAtFirstIdle(form); });
}
