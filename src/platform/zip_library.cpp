/*
 * Reaches libzip at run time instead of linking it. LoadZipLibrary hands the once-only loader,
 * built on the soname given at build time, to LoadLibraryOnce, along with TakeEveryFunction, which
 * fills the ZipLibrary table by symbol name. UseZipLibraryFileForTests points the next open at
 * another file.
 */
#include "platform/zip_library.h"

#include "platform/shared_library.h"

namespace {

// Each string must be the exact libzip symbol name, and the member it is paired with receives that
// function.
void TakeEveryFunction(SharedLibrary& library, ZipLibrary& functions) {
  TakeFunction(library, "zip_open", functions.zip_open);
  TakeFunction(library, "zip_discard", functions.zip_discard);
  TakeFunction(library, "zip_set_default_password", functions.zip_set_default_password);
  TakeFunction(library, "zip_get_error", functions.zip_get_error);
  TakeFunction(library, "zip_error_init_with_code", functions.zip_error_init_with_code);
  TakeFunction(library, "zip_error_code_zip", functions.zip_error_code_zip);
  TakeFunction(library, "zip_error_strerror", functions.zip_error_strerror);
  TakeFunction(library, "zip_error_fini", functions.zip_error_fini);
  TakeFunction(library, "zip_name_locate", functions.zip_name_locate);
  TakeFunction(library, "zip_stat_init", functions.zip_stat_init);
  TakeFunction(library, "zip_stat_index", functions.zip_stat_index);
  TakeFunction(library, "zip_encryption_method_supported", functions.zip_encryption_method_supported);
  TakeFunction(library, "zip_compression_method_supported", functions.zip_compression_method_supported);
  TakeFunction(library, "zip_fopen_index", functions.zip_fopen_index);
  TakeFunction(library, "zip_fread", functions.zip_fread);
  TakeFunction(library, "zip_file_get_error", functions.zip_file_get_error);
  TakeFunction(library, "zip_fclose", functions.zip_fclose);
}

// FULGORAMA_ZIP_LIBRARY: the soname of the libzip the game was built with.
LibraryOpenedOnce<ZipLibrary> libzip(FULGORAMA_ZIP_LIBRARY, TakeEveryFunction);

}  // namespace

// `problem` is passed to the shared loader, which writes any failure to open the library into it.
const ZipLibrary* LoadZipLibrary(std::string& problem) { return LoadLibraryOnce(libzip, problem); }

// Meant for tests, so a run can open a different library file than the built-in soname.
void UseZipLibraryFileForTests(const char* fileName) { OpenOtherFileNext(libzip, fileName); }
