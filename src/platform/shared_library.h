// A shared library opened at run time (dlopen) and the functions taken from it by name, for the
// libraries the platform needs only in some runs (zip_library, mixer_library).
#pragma once

#include <string>

struct SharedLibrary {
  void* handle = nullptr;
  std::string problem;  // why the library or one of its functions is missing; empty while all is well
};

// Opens the library by its file name; a failure leaves the handle empty and says why in `problem`.
SharedLibrary OpenSharedLibrary(const char* fileName);

// The library's symbol of that name. A missing one closes the library and says why in `problem`;
// once the library is missing, nothing more is found.
void* FindSharedLibrarySymbol(SharedLibrary& library, const char* name);

template <typename Function>
void TakeFunction(SharedLibrary& library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(FindSharedLibrarySymbol(library, name));
}

// A table of a library's functions (a struct of function pointers), filled the first time it is
// asked for. The library stays loaded for the rest of the run.
template <typename Functions>
struct LibraryOpenedOnce {
  using TakeEveryFunction = void (*)(SharedLibrary& library, Functions& functions);
  LibraryOpenedOnce(const char* soname, TakeEveryFunction take)
      : builtWith(soname), fileName(soname), takeEveryFunction(take) {}

  const char* builtWith;  // the soname of the library the game was built with
  std::string fileName;   // the file opened: builtWith, unless a test chose another
  TakeEveryFunction takeEveryFunction;
  bool attempted = false;
  bool loaded = false;
  std::string problem;
  Functions functions;
};

// The table, loading the library on the first call. nullptr when it cannot be loaded, and
// `problem` then names the library and says why; later calls give the same answer without trying
// again.
template <typename Functions>
const Functions* LoadLibraryOnce(LibraryOpenedOnce<Functions>& library, std::string& problem) {
  if (!library.attempted) {
    library.attempted = true;
    SharedLibrary opened = OpenSharedLibrary(library.fileName.c_str());
    library.takeEveryFunction(opened, library.functions);
    library.loaded = opened.problem.empty();
    library.problem = opened.problem;
    if (!library.loaded) library.functions = Functions{};
  }
  if (library.loaded) return &library.functions;
  problem = library.fileName + " cannot be loaded: " + library.problem;
  return nullptr;
}

// For tests: forgets what was loaded, and the next LoadLibraryOnce opens this file instead
// (nullptr: the library the game was built with). A library already open stays loaded.
template <typename Functions>
void OpenOtherFileNext(LibraryOpenedOnce<Functions>& library, const char* fileName) {
  library = LibraryOpenedOnce<Functions>(library.builtWith, library.takeEveryFunction);
  if (fileName != nullptr) library.fileName = fileName;
}
