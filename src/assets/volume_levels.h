// The player's music and sound volumes, 0 (silent) to 10 (each sound as loud as the game sets it).
// Every volume the game gives a sound is scaled by its level.
#pragma once

constexpr int kLoudestVolumeLevel = 10;

struct VolumeLevels {
  int music = kLoudestVolumeLevel;
  int sound = kLoudestVolumeLevel;
};

extern VolumeLevels volumeLevels;

// A sound's own volume (0..255) at a level, rounded to the nearest step.
int ScaledVolume(int volume, int level);

// Takes the levels (clamped to 0..10) and sets them on every loaded sound effect and on the music
// now loaded, which is heard at once.
void SetVolumeLevels(int music, int sound);
