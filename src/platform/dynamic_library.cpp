#include "platform/dynamic_library.h"

#include <dlfcn.h>

namespace platform {
namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The loader reports failures only as text. An unresolved symbol is what
// keeps a library from being made ready; "cannot open" about any file but
// the library itself means a library it needs is missing. Everything said
// about the library's own file (missing, unreadable, not a library) is the
// silent kind.
void RaiseForLoadFailure(const std::string& libraryName, const std::string& error) {
  if (error.find(": undefined symbol: ") != std::string::npos) throw EInitError(kInitErrorText);
  if (StartsWith(error, libraryName + ":")) return;
  if (error.find("cannot open shared object file") != std::string::npos) throw EFileNotFoundError(kFileNotFoundText);
}

}  // namespace

TDynamicLibrary::~TDynamicLibrary() { Close(); }

void TDynamicLibrary::SetLibraryName(const std::string& name) {
  Close();
  libraryName_ = name;
}

void TDynamicLibrary::Open() {
  if (IsOpen()) return;
  failureReason_.clear();
  if (!StartsWith(libraryName_, "/")) {
    failureReason_ = "The library name is not an absolute path.";
    return;
  }
  dlerror();
  // Bound at once, as the engine's imports are bound when it is loaded.
  moduleHandle_ = dlopen(libraryName_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (moduleHandle_) return;
  const char* error = dlerror();
  failureReason_ = error ? error : "";
  RaiseForLoadFailure(libraryName_, failureReason_);
}

void TDynamicLibrary::Close() noexcept {
  if (!moduleHandle_) return;
  dlclose(moduleHandle_);
  moduleHandle_ = nullptr;
}

void* TDynamicLibrary::GetProc(const std::string& name) {
  if (!IsOpen()) throw EDLLNotOpenError(kNotOpenText);
  failureReason_.clear();
  dlerror();
  void* entry = dlsym(moduleHandle_, name.c_str());
  if (!entry) {
    const char* error = dlerror();
    failureReason_ = error ? error : "";
  }
  return entry;
}

}  // namespace platform
