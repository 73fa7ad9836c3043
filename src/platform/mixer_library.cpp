/*
 * Looks up each SDL2_mixer function the sound uses, by name, in a library handled by
 * LibraryOpenedOnce. LoadMixerLibrary hands out the filled table or, through `problem`, why it
 * could not be had. UseMixerLibraryFileForTests points the next load at another file.
 */
#include "platform/mixer_library.h"

#include "platform/shared_library.h"

namespace {

// A function added to MixerLibrary needs its line here too, or its pointer stays at its nullptr
// default.
void TakeEveryFunction(SharedLibrary& library, MixerLibrary& functions) {
  TakeFunction(library, "Mix_OpenAudio", functions.Mix_OpenAudio);
  TakeFunction(library, "Mix_CloseAudio", functions.Mix_CloseAudio);
  TakeFunction(library, "Mix_AllocateChannels", functions.Mix_AllocateChannels);
  TakeFunction(library, "Mix_LoadWAV_RW", functions.Mix_LoadWAV_RW);
  TakeFunction(library, "Mix_FreeChunk", functions.Mix_FreeChunk);
  TakeFunction(library, "Mix_PlayChannel", functions.Mix_PlayChannel);
  TakeFunction(library, "Mix_HaltChannel", functions.Mix_HaltChannel);
  TakeFunction(library, "Mix_Playing", functions.Mix_Playing);
  TakeFunction(library, "Mix_Volume", functions.Mix_Volume);
  TakeFunction(library, "Mix_Pause", functions.Mix_Pause);
  TakeFunction(library, "Mix_Resume", functions.Mix_Resume);
}

// FULGORAMA_MIXER_LIBRARY: the soname of the SDL2_mixer the game was built with.
LibraryOpenedOnce<MixerLibrary> mixer(FULGORAMA_MIXER_LIBRARY, TakeEveryFunction);

}  // namespace

const MixerLibrary* LoadMixerLibrary(std::string& problem) { return LoadLibraryOnce(mixer, problem); }

void UseMixerLibraryFileForTests(const char* fileName) { OpenOtherFileNext(mixer, fileName); }
