// The functions of SDL2_mixer the sound uses. The library is opened when a run with sound opens
// its device, not at start: a headless run never plays a sound, and the mixer brings a dozen
// decoders and their libraries along.
#pragma once

#include <SDL_mixer.h>

#include <string>

struct MixerLibrary {
  decltype(&::Mix_OpenAudio) Mix_OpenAudio = nullptr;
  decltype(&::Mix_CloseAudio) Mix_CloseAudio = nullptr;
  decltype(&::Mix_AllocateChannels) Mix_AllocateChannels = nullptr;
  decltype(&::Mix_LoadWAV_RW) Mix_LoadWAV_RW = nullptr;
  decltype(&::Mix_FreeChunk) Mix_FreeChunk = nullptr;
  decltype(&::Mix_PlayChannel) Mix_PlayChannel = nullptr;
  decltype(&::Mix_HaltChannel) Mix_HaltChannel = nullptr;
  decltype(&::Mix_Playing) Mix_Playing = nullptr;
  decltype(&::Mix_Volume) Mix_Volume = nullptr;
  decltype(&::Mix_Pause) Mix_Pause = nullptr;
  decltype(&::Mix_Resume) Mix_Resume = nullptr;
};

// The mixer's functions, the library opened on the first call. nullptr when it cannot be loaded,
// and `problem` then names the library and says why. Later calls give the same answer without
// trying again.
const MixerLibrary* LoadMixerLibrary(std::string& problem);

// For tests, with the sound shut down: the next LoadMixerLibrary opens this file instead (nullptr:
// the library the game was built with) and tries again.
void UseMixerLibraryFileForTests(const char* fileName);
