#pragma once
// One shared library loaded at run time from an absolute path, its entries
// looked up by name. A name without a folder is never handed to the loader's
// search path: the engine library must come from the program folder.

#include <string>

#include "platform/errors.h"

KORVEN_EXCEPTION(EDLLError, Exception);
// The loader could not bind the library (an undefined symbol).
KORVEN_EXCEPTION(EInitError, EDLLError);
// A library file that the library needs is missing.
KORVEN_EXCEPTION(EFileNotFoundError, EDLLError);
KORVEN_EXCEPTION(EDLLNotOpenError, EDLLError);

namespace platform {

inline constexpr const char* kInitErrorText = "Library failed to properly initialize";
inline constexpr const char* kFileNotFoundText = "Library could not be located";
inline constexpr const char* kNotOpenText = "Library is not open";

class TDynamicLibrary {
 public:
  TDynamicLibrary() = default;
  ~TDynamicLibrary();
  TDynamicLibrary(const TDynamicLibrary&) = delete;
  TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

  const std::string& LibraryName() const { return libraryName_; }
  // Closes an open library first; the name applies to the next Open.
  void SetLibraryName(const std::string& name);

  // Nothing when already open. Raises EInitError or EFileNotFoundError for
  // those two failures; any other failure (the file itself missing, a name
  // that is not absolute, not a library) leaves the library closed.
  void Open();
  void Close() noexcept;
  bool IsOpen() const { return moduleHandle_ != nullptr; }

  // The entry's address, or nullptr when the library exports no such name.
  // Raises EDLLNotOpenError when the library is closed.
  void* GetProc(const std::string& name);

  // The loader's own words for the last Open or GetProc that failed, the
  // silent failures' included; empty after one that worked.
  const std::string& FailureReason() const { return failureReason_; }

 private:
  std::string libraryName_;
  void* moduleHandle_ = nullptr;
  std::string failureReason_;
};

}  // namespace platform
