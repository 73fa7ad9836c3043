// gamecontrollerdb.txt as the input starts: the game reads the file in the data folder, gives
// SDL the lines for this system one by one and reports the ones SDL refuses, then opens the first
// pad. A virtual pad is plugged in, so a mapping for its GUID is applied and read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <SDL.h>

#include "fuzz_folder.h"
#include "platform/platform.h"
#include "platform/platform_core.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string folder = EnterFuzzFolder();
  setenv("XDG_DATA_HOME", folder.c_str(), 1);  // no player's mapping file there
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The joysticks stay up for the whole run; the controller layer, which holds the mappings, is
  // started afresh for every input so that mappings never pile up from one input to the next.
  if (SDL_Init(SDL_INIT_JOYSTICK) != 0) std::abort();
  if (SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 16, 1) < 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile("gamecontrollerdb.txt", data, size);
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  InitInput();
  SampleFrameInput();
  ReadPadState(1);
  ShutdownInput();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  return 0;
}
