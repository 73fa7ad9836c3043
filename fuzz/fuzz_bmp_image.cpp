// A BMP file through the platform's image loader, as LoadImages reads each sheet: load it from the
// data folder, cut sprites out of it and draw them.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_folder.h"
#include "platform/platform.h"
#include "platform/platform_core.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterFuzzFolder();
  mkdir("Data01", 0755);
  PlatformRunOptions options;
  options.headless = true;
  ConfigurePlatformRun(options);
  if (InitPlatform() != 0) std::abort();
  SetColorKey(0, 255, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile("Data01/SKWD_Bullet.bmp", data, size);
  SelectRenderTarget(-2);  // the back buffer, which outlives the images
  const int sheet = LoadImage("Data01/SKWD_Bullet.bmp", 0);
  int width = 0;
  int height = 0;
  if (sheet > 0 && GetImageSize(sheet, &width, &height) == 0) {
    if (width <= 0 || height <= 0) std::abort();
    const int cut = CutSubImage(width / 4, height / 4, width / 2 + 1, height / 2 + 1, sheet);
    DrawImage(10, 10, sheet, 1);
    DrawImage(-5, 300, cut, 0);
  } else if (sheet != -1) {
    std::abort();
  }
  DestroyAllImages();
  return 0;
}
