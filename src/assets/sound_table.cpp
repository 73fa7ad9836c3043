/*
 * Keeps the effect handles in a table indexed by sound id, and one music handle together with its
 * id. LoadSounds fills the effect table, and until it runs every effect handle is 0. PlayMusic
 * swaps the loaded track only when the requested id differs from currentMusic.
 */
#include "assets/sound_table.h"

#include "assets/volume_levels.h"
#include "platform/platform.h"

SoundTable soundTable;
int musicHandle = 0;
int currentMusic = 0;

namespace {

constexpr int kPlayOnce = 1;
constexpr int kPlayLooping = 3;
constexpr int kFromStart = 1;
constexpr int kSoundBuffers = 3;

const SoundFile* FindMusic(int id) {
  for (const SoundFile& track : kMusicFiles)
    if (track.id == id) return &track;
  return nullptr;
}

}  // namespace

void LoadSounds() {
  for (const SoundFile& effect : kSoundEffectFiles) {
    const int handle = LoadSound(effect.path, kSoundBuffers, -1);
    SetSoundVolume(ScaledVolume(effect.volume, volumeLevels.sound), handle);
    soundTable.handle[effect.id] = handle;
  }
}

void PlaySoundEffect(int id) {
  // An id out of range falls back to handle 0, the same as an id that has no effect file.
  const int handle = (id >= 0 && id < SoundId::Count) ? soundTable.handle[id] : 0;
  if (IsSoundPlaying(handle) == 1) StopSound(handle);
  PlaySound(handle, kPlayOnce, kFromStart);
}

void PlayMusic(int id) {
  // Asking again for the current id keeps the track playing without reloading or restarting it.
  if (id == currentMusic) return;
  // The old track is released before the new one loads, so at most one track is held at a time.
  DeleteSound(musicHandle);
  if (const SoundFile* track = FindMusic(id)) {
    musicHandle = LoadSound(track->path, kSoundBuffers, -1);
    SetSoundVolume(ScaledVolume(track->volume, volumeLevels.music), musicHandle);
  }
  // For an id without a track the handle was just released, so this plays nothing: the music stops.
  PlaySound(musicHandle, kPlayLooping, kFromStart);
  currentMusic = id;
}
