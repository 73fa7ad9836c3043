// The functions of libzip the data archives use. The library is opened when the first archive is
// about to be read, not at start: the game almost always runs from data folders, and libzip brings
// OpenSSL along, whose loading alone costs about as much as the rest of a headless start.
#pragma once

#include <zip.h>

#include <string>

struct ZipLibrary {
  decltype(&::zip_open) zip_open = nullptr;
  decltype(&::zip_discard) zip_discard = nullptr;
  decltype(&::zip_set_default_password) zip_set_default_password = nullptr;
  decltype(&::zip_get_error) zip_get_error = nullptr;
  decltype(&::zip_error_init_with_code) zip_error_init_with_code = nullptr;
  decltype(&::zip_error_code_zip) zip_error_code_zip = nullptr;
  decltype(&::zip_error_strerror) zip_error_strerror = nullptr;
  decltype(&::zip_error_fini) zip_error_fini = nullptr;
  decltype(&::zip_name_locate) zip_name_locate = nullptr;
  decltype(&::zip_stat_init) zip_stat_init = nullptr;
  decltype(&::zip_stat_index) zip_stat_index = nullptr;
  decltype(&::zip_encryption_method_supported) zip_encryption_method_supported = nullptr;
  decltype(&::zip_compression_method_supported) zip_compression_method_supported = nullptr;
  decltype(&::zip_fopen_index) zip_fopen_index = nullptr;
  decltype(&::zip_fread) zip_fread = nullptr;
  decltype(&::zip_file_get_error) zip_file_get_error = nullptr;
  decltype(&::zip_fclose) zip_fclose = nullptr;
};

// libzip's functions, the library opened on the first call. nullptr when it cannot be loaded, and
// `problem` then names the library and says why. Later calls give the same answer without trying
// again.
const ZipLibrary* LoadZipLibrary(std::string& problem);

// For tests, with every archive closed: the next LoadZipLibrary opens this file instead (nullptr:
// the library the game was built with) and tries again.
void UseZipLibraryFileForTests(const char* fileName);
