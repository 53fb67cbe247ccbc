#pragma once
// The program's start-up: the application and its name and icon, the main
// window with the program's services (program_services.h) on the project
// named by the arguments or a new one, and the event loop.

#include <functional>

namespace app {

class TMainForm;

// Returns the exit code. whenShown, when given, is called once the main
// window shows, before the loop starts.
int RunProgram(int argc, char** argv, const std::function<void(TMainForm&)>& whenShown = {});

}  // namespace app
