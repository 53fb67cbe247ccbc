// KORVEN 2012: the main window, on the project named on the command line
// or a new one.

#include "app/shell/widgets/program.h"

int main(int argc, char** argv) { return app::RunProgram(argc, argv); }
