// Where the settings are kept and when: $XDG_CONFIG_HOME/fulgorama/settings.ini (by default
// ~/.config/fulgorama/settings.ini), read once at start-up and written when the options screen
// closes or the player switches full screen. A --headless run reads none unless --settings names
// one. A file that is there but cannot be read (damaged, unreadable, a folder) is reported once and
// never written over: the settings then last until the game ends.
#pragma once

#include <string>

// The file in the player's folder; empty when there is no folder (kNoUserConfigFolder says why).
std::string DefaultSettingsPath();

// Chooses the run's file: `path` (--settings) when given, else none for a headless run and the
// player's own for any other. Then reads it into `settings`: a missing or empty file gives the
// defaults silently; a damaged or unreadable one gives the defaults and one line on stderr; lines
// that cannot be used cost only themselves, told in one line.
void LoadSettingsFile(const std::string& path, bool headless);

// Writes `settings` when they differ from what the file holds. True when the file holds them
// afterwards. A failure is one line on stderr; a run with no file writes nothing.
bool SaveSettingsFile();

// The file this run reads and writes; empty for none.
const std::string& SettingsFilePath();
// Whether this run keeps settings at all: a run with a window or with --settings. (Without a
// folder for the file it still wants one, and says so when it would save.)
bool SettingsFileWanted();
