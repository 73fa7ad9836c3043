// Sound on SDL2_mixer. Every loaded sound owns one mixer channel, so playing it again cuts the
// running play off and starts over: one sound never overlaps itself. Without an audio device the
// sounds still load and keep their handles, and playing them is silent.
#include "platform/media_headers.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <map>

namespace {

struct LoadedSound {
  Mix_Chunk* chunk = nullptr;  // nullptr while there is no audio device
  int channel = -1;            // the mixer channel this sound owns; -1 without a device
};

struct SoundState {
  bool deviceOpen = false;
  bool audioSubsystemStarted = false;
  int nextHandle = 1;                  // handles are never reused, so a stale one stays unknown
  std::map<int, LoadedSound> sounds;   // by handle
  std::vector<bool> channelInUse;      // by mixer channel
};

SoundState soundState;

constexpr int kDeviceFrequency = 44100;
constexpr int kDeviceChunkFrames = 1024;  // about 23 ms: short enough that a shot sounds at once

LoadedSound* FindSound(int handle) {
  const auto found = soundState.sounds.find(handle);
  return found == soundState.sounds.end() ? nullptr : &found->second;
}

int TakeFreeChannel() {
  auto& inUse = soundState.channelInUse;
  const auto free = std::find(inUse.begin(), inUse.end(), false);
  const int channel = static_cast<int>(free - inUse.begin());
  if (free == inUse.end()) {
    inUse.push_back(false);
    Mix_AllocateChannels(static_cast<int>(inUse.size()));
  }
  inUse[static_cast<std::size_t>(channel)] = true;
  return channel;
}

// The game's volumes run 0..255; the mixer's run 0..128.
int MixerVolume(int volume) {
  const int clamped = std::clamp(volume, 0, 255);
  return (clamped * MIX_MAX_VOLUME + 127) / 255;
}

}  // namespace

void InitSound(bool headless) {
  soundState = SoundState{};
  if (headless) return;
  // No device is no error: the game simply runs silent.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  soundState.audioSubsystemStarted = true;
  if (Mix_OpenAudio(kDeviceFrequency, AUDIO_S16SYS, 2, kDeviceChunkFrames) != 0) return;
  Mix_AllocateChannels(0);
  soundState.deviceOpen = true;
}

void ShutdownSound() {
  if (soundState.deviceOpen) {
    Mix_HaltChannel(-1);
    for (auto& [handle, sound] : soundState.sounds) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
  }
  if (soundState.audioSubsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  soundState = SoundState{};
}

void PauseAllSound(bool paused) {
  if (!soundState.deviceOpen) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

int LoadSound(const char* path, int /*buffers*/, int /*unused*/) {
  if (path == nullptr) return -1;
  std::vector<unsigned char> bytes;
  if (!ReadDataFile(path, bytes)) {
    ReportUnreadableDataFile(path);
    return -1;
  }
  if (const std::string problem = WavHeaderProblem(bytes); !problem.empty()) {
    PlatformWarning(std::string(path) + ": not a sound file that can be played (" + problem + ")");
    return -1;
  }

  LoadedSound sound;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (soundState.deviceOpen) {
    sound.chunk = Mix_LoadWAV_RW(source, 1);
    if (sound.chunk == nullptr) {
      PlatformWarning(std::string(path) + ": not a sound file that can be played (" + Mix_GetError() + ")");
      return -1;
    }
    sound.channel = TakeFreeChannel();
    Mix_Volume(sound.channel, MIX_MAX_VOLUME);
  } else {
    // Still check the file, so a damaged sound is reported the same way with or without a device.
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(source, 1, &format, &samples, &length) == nullptr) {
      PlatformWarning(std::string(path) + ": not a sound file that can be played (" + SDL_GetError() + ")");
      return -1;
    }
    SDL_FreeWAV(samples);
  }
  const int handle = soundState.nextHandle++;
  soundState.sounds[handle] = sound;
  return handle;
}

void DeleteSound(int sound) {
  LoadedSound* loaded = FindSound(sound);
  if (loaded == nullptr) return;
  if (loaded->chunk != nullptr) {
    Mix_HaltChannel(loaded->channel);
    Mix_FreeChunk(loaded->chunk);
    soundState.channelInUse[static_cast<std::size_t>(loaded->channel)] = false;
  }
  soundState.sounds.erase(sound);
}

void PlaySound(int sound, int playType, int /*fromStart*/) {
  const LoadedSound* loaded = FindSound(sound);
  if (loaded == nullptr || loaded->chunk == nullptr) return;
  // Playing on the sound's own channel replaces whatever it was playing, from the start.
  const int loops = playType == 3 ? -1 : 0;
  Mix_PlayChannel(loaded->channel, loaded->chunk, loops);
}

int IsSoundPlaying(int sound) {
  const LoadedSound* loaded = FindSound(sound);
  if (loaded == nullptr || loaded->chunk == nullptr) return 0;
  return Mix_Playing(loaded->channel) != 0 ? 1 : 0;
}

void StopSound(int sound) {
  const LoadedSound* loaded = FindSound(sound);
  if (loaded == nullptr || loaded->chunk == nullptr) return;
  Mix_HaltChannel(loaded->channel);
}

void SetSoundVolume(int volume, int sound) {
  const LoadedSound* loaded = FindSound(sound);
  if (loaded == nullptr || loaded->chunk == nullptr) return;
  // The mixer reads a channel's volume every time it mixes, so this also changes a sound already playing.
  Mix_Volume(loaded->channel, MixerVolume(volume));
}
