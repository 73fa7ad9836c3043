// A WAV file through the platform's sound loader with an open audio device (SDL's dummy driver),
// as LoadSounds and PlayMusic read the effects and the music: load it, play it, set its volume,
// release it. Built a second time as fuzz_wav_sound_headless, where no device is open and the
// loader only checks the file.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <SDL.h>

#include "fuzz_folder.h"
#include "platform/platform.h"
#include "platform/platform_core.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterFuzzFolder();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  mkdir("Data02", 0755);
  PlatformRunOptions options;
#ifdef FUZZ_WITHOUT_AUDIO_DEVICE
  options.headless = true;
#endif
  ConfigurePlatformRun(options);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (InitPlatform() != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WriteFuzzFile("Data02/Shot01.wav", data, size);
  const int sound = LoadSound("Data02/Shot01.wav", 3, -1);
  if (sound > 0) {
    SetSoundVolume(160, sound);
    PlaySound(sound, 1, 1);
    if (IsSoundPlaying(sound) == 1) StopSound(sound);
    PlaySound(sound, 3, 1);
    DeleteSound(sound);
  } else if (sound != -1) {
    std::abort();
  }
  return 0;
}
