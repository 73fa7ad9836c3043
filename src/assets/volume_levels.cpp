/*
 * Scales each sound's own volume by the player's levels, and reapplies the levels to the loaded
 * sounds whenever they change.
 */
#include "assets/volume_levels.h"

#include <algorithm>

#include "assets/sound_table.h"
#include "platform/platform.h"

VolumeLevels volumeLevels;

int ScaledVolume(int volume, int level) {
  level = std::clamp(level, 0, kLoudestVolumeLevel);
  // Adding half the top level rounds to the nearest step. Volume 160 at level 7 gives (1120 + 5) /
  // 10 = 112, and 155 at level 3 gives (465 + 5) / 10 = 47.
  return (volume * level + kLoudestVolumeLevel / 2) / kLoudestVolumeLevel;
}

void SetVolumeLevels(int music, int sound) {
  volumeLevels.music = std::clamp(music, 0, kLoudestVolumeLevel);
  volumeLevels.sound = std::clamp(sound, 0, kLoudestVolumeLevel);
  for (const SoundFile& effect : kSoundEffectFiles) {
    SetSoundVolume(ScaledVolume(effect.volume, volumeLevels.sound), soundTable.handle[effect.id]);
  }
  for (const SoundFile& track : kMusicFiles) {
    // Only the track whose id equals currentMusic gets the new volume. At start currentMusic is 0,
    // so no track matches.
    if (track.id == currentMusic) SetSoundVolume(ScaledVolume(track.volume, volumeLevels.music), musicHandle);
  }
}
