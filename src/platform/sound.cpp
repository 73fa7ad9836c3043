// Sound on SDL2_mixer. Every loaded sound owns one mixer channel, so playing it again cuts the
// running play off and starts over: one sound never overlaps itself. Without an audio device the
// sounds still load and keep their handles, and playing them is silent.
#include "platform/media_headers.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct LoadedSound {
  Mix_Chunk* chunk = nullptr;  // nullptr while there is no audio device
  int channel = -1;            // the mixer channel this sound owns; -1 without a device
};

struct SoundState {
  bool deviceOpen = false;
  bool audioSubsystemStarted = false;
  SDL_AudioDeviceID device = 0;        // the device the mixer opened; 0 when it could not be told

  int nextHandle = 1;                  // handles are never reused, so a stale one stays unknown
  std::map<int, LoadedSound> sounds;   // by handle
  std::vector<bool> channelInUse;      // by mixer channel
};

SoundState soundState;

constexpr int kDeviceFrequency = 44100;
constexpr int kDeviceChunkFrames = 1024;  // about 23 ms: short enough that a shot sounds at once
// SDL numbers open audio devices from 1 and keeps only a handful open at once.
constexpr SDL_AudioDeviceID kHighestDeviceId = 32;

std::vector<SDL_AudioDeviceID> OpenDevices() {
  std::vector<SDL_AudioDeviceID> open;
  for (SDL_AudioDeviceID device = 1; device <= kHighestDeviceId; ++device) {
    if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) open.push_back(device);
  }
  return open;
}

// The mixer keeps the id of its device to itself: it is the one open now that was not before.
SDL_AudioDeviceID DeviceOpenedSince(const std::vector<SDL_AudioDeviceID>& before) {
  for (SDL_AudioDeviceID device : OpenDevices()) {
    if (std::find(before.begin(), before.end(), device) == before.end()) return device;
  }
  return 0;
}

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

extern "C" void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints its failed look-up through its own error handler, several lines
// of library noise before SDL moves on. The library SDL is about to use (already loaded when one of
// the mixer's decoders brought it) gets a handler that keeps quiet before SDL starts its audio; SDL
// then gets the same library, and this handle stays open for it.
void QuietAlsaMessages() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    setHandler(IgnoreAlsaMessage);
  }
}

}  // namespace

void InitSound(bool headless) {
  soundState = SoundState{};
  if (headless) return;
  QuietAlsaMessages();
  // No device is no error: the game runs silent, and says so once.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    PlatformWarning(std::string("no sound device (") + SDL_GetError() + "); playing without sound");
    return;
  }
  soundState.audioSubsystemStarted = true;
  const std::vector<SDL_AudioDeviceID> openBefore = OpenDevices();
  if (Mix_OpenAudio(kDeviceFrequency, AUDIO_S16SYS, 2, kDeviceChunkFrames) != 0) {
    PlatformWarning(std::string("the sound device cannot be opened (") + Mix_GetError() + "); playing without sound");
    return;
  }
  Mix_AllocateChannels(0);
  soundState.deviceOpen = true;
  soundState.device = DeviceOpenedSince(openBefore);
  SDL_ClearError();  // the search above leaves "invalid device" errors behind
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

// Pausing the device holds every voice where it is, and whatever starts while paused waits too.
// The mixer's own channel pause is only a fallback: SDL_mixer 2.6 stores SDL_GetTicks() as its
// "paused" mark, so a pause while the millisecond clock reads 0 (its first millisecond, or the
// moment it wraps after 49 days) is taken for no pause at all.
void PauseAllSound(bool paused) {
  if (!soundState.deviceOpen) return;
  if (soundState.device != 0) {
    SDL_PauseAudioDevice(soundState.device, paused ? 1 : 0);
  } else if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

namespace {

// Without a device a sound is only checked, and a plain PCM file in a folder is known good from
// its header and size alone: a stage's music is megabytes, read for nothing.
bool PlainPcmWavInFolder(const char* path, const FileKind& kind) {
  std::vector<unsigned char> start;
  std::uint64_t fileSize = 0;
  return ReadDataFileStart(path, kind, kPlainPcmWavHeaderBytes, start, fileSize) &&
         IsPlainPcmWavHeader(start, fileSize);
}

// The music lives in Data03 and may be far longer than an effect.
const FileKind& SoundKind(const char* path) {
  return std::string_view(path).starts_with("Data03/") ? kMusicFile : kSoundEffectFile;
}

int AddSound(const LoadedSound& sound) {
  const int handle = soundState.nextHandle++;
  soundState.sounds[handle] = sound;
  return handle;
}

}  // namespace

int LoadSound(const char* path, int /*buffers*/, int /*unused*/) {
  if (path == nullptr) return -1;
  const FileKind& kind = SoundKind(path);
  if (!soundState.deviceOpen && PlainPcmWavInFolder(path, kind)) return AddSound(LoadedSound{});
  std::vector<unsigned char> bytes;
  std::string refusal;
  if (!ReadDataFile(path, kind, bytes, &refusal)) {
    ReportUnreadableDataFile(path, refusal);
    return -1;
  }
  if (const std::string problem = WavHeaderProblem(bytes); !problem.empty()) {
    PlatformWarning(std::string(path) + ": not a sound file that can be played (" + problem + ")");
    return -1;
  }

  LoadedSound sound;
  if (soundState.deviceOpen) {
    sound.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (sound.chunk == nullptr) {
      PlatformWarning(std::string(path) + ": not a sound file that can be played (" + Mix_GetError() + ")");
      return -1;
    }
    sound.channel = TakeFreeChannel();
    Mix_Volume(sound.channel, MIX_MAX_VOLUME);
  } else if (!IsPlainPcmWav(bytes)) {
    // Still check the file, so a damaged sound is reported the same way with or without a device.
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (SDL_LoadWAV_RW(source, 1, &format, &samples, &length) == nullptr) {
      PlatformWarning(std::string(path) + ": not a sound file that can be played (" + SDL_GetError() + ")");
      return -1;
    }
    SDL_FreeWAV(samples);
  }
  return AddSound(sound);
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
