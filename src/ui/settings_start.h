// The settings at start-up: the window opens as they say, and once the platform runs, the
// volumes and keys take effect and full screen switched with F11 or Alt+Enter is kept.
#pragma once

// Before InitPlatform: the window's size, full screen and scaling.
void ApplyStartDisplaySettings();
// After the sounds are loaded: volumes, keys, the options screen's backdrop and the F11 watch.
void ApplySettingsAfterStart();
// Whether this run keeps the player's settings (a window, or --settings): the title then points
// the way to the options. A headless run shows exactly what it always showed.
bool RunKeepsSettings();
