/*
 * Applies the stored settings in two steps around platform start-up, and registers a hook so that
 * a full-screen switch made in the running window is stored and the settings file saved again.
 */
#include "ui/settings_start.h"

#include "platform/platform.h"
#include "ui/options_screen.h"
#include "ui/settings.h"
#include "ui/settings_file.h"

namespace {

void KeepFullscreenChoice(int fullscreen) {
  settings.fullscreen = fullscreen;
  SaveSettingsFile();
}

}  // namespace

void ApplyStartDisplaySettings() { ApplyDisplaySettings(settings); }

void ApplySettingsAfterStart() {
  ApplySoundAndKeySettings(settings);
  PrepareOptionsBackdrop();
  SetFullscreenToggledHook(KeepFullscreenChoice);
}

bool RunKeepsSettings() { return SettingsFileWanted(); }
