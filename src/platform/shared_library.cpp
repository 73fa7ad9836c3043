/*
 * Wraps dlopen and dlsym and turns the loader's error text into `problem`. A missing symbol closes
 * the library, so every later lookup returns nullptr.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace {

std::string LastLoaderError() {
  const char* error = dlerror();
  return error != nullptr ? error : "no reason given";
}

}  // namespace

SharedLibrary OpenSharedLibrary(const char* fileName) {
  SharedLibrary library;
  dlerror();  // forget an older error, so the one read below is this call's
  library.handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (library.handle == nullptr) library.problem = LastLoaderError();
  return library;
}

void* FindSharedLibrarySymbol(SharedLibrary& library, const char* name) {
  if (library.handle == nullptr) return nullptr;
  // Cleared again so the text read below comes from this dlsym call.
  dlerror();
  void* symbol = dlsym(library.handle, name);
  if (symbol == nullptr) {
    library.problem = LastLoaderError();
    dlclose(library.handle);
    library.handle = nullptr;
  }
  return symbol;
}
