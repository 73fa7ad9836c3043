/*
 * Keeps the settings in force, starting from defaults that carry the default key bindings, and
 * passes a chosen set to the platform in two separate groups.
 */
#include "ui/settings.h"

#include "assets/volume_levels.h"
#include "platform/platform.h"

Settings settings = DefaultSettings();

Settings DefaultSettings() {
  Settings defaults;
  defaults.keys = DefaultKeyBindings();
  return defaults;
}

void ApplyDisplaySettings(const Settings& chosen) {
  SetWindowScale(chosen.windowScale);
  SetFullscreen(chosen.fullscreen);
  SetPictureScaling(chosen.fillScaling);
}

void ApplySoundAndKeySettings(const Settings& chosen) {
  SetVolumeLevels(chosen.musicVolume, chosen.soundVolume);
  ApplyKeyBindings(chosen.keys);
}
