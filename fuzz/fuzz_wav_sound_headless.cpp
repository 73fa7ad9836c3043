// The sound loader without an audio device: it still checks every file, so a damaged sound is
// reported the same way with and without a device.
#define FUZZ_WITHOUT_AUDIO_DEVICE
#include "fuzz_wav_sound.cpp"
