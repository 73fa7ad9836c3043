// Where the save file lives and how the title and the key configuration use it. The file is
// "save_data.dat" in the data folder (the working directory). An installed game cannot write
// there, so the player then gets a copy of it in $XDG_DATA_HOME/fulgorama (by default
// ~/.local/share/fulgorama), made when the first assignment is saved and read from then on.
// The game never creates a save file from nothing.
#pragma once

#include <string>

struct SaveFilePlaces {
  std::string dataFile;  // the one shipped with the data
  std::string userFile;  // the player's copy; empty when there is no home folder to put it in
};

// "save_data.dat" in the working directory and the player's copy under the XDG data folder.
SaveFilePlaces CurrentSaveFilePlaces();

// The file the title reads: the player's copy when the shipped file cannot be written and the
// copy exists, else the shipped file.
std::string SaveFileToRead(const SaveFilePlaces& places);

// At every title entry: takes the stored assignment, or, without a usable one, gives Fire, Lock,
// Special and Pause their default pad buttons (Switch and Spare keep theirs). A missing file is
// silent; a damaged or unreadable one is one message on stderr (not repeated while it stays the
// same).
void LoadSavedButtons(const SaveFilePlaces& places = CurrentSaveFilePlaces());

// After the key configuration's "EXIT" with Fire: writes `input.padButton` in place. A missing
// shipped file skips the write silently (the assignment lasts until the game ends); one that
// cannot be written sends the write to the player's copy; any failure is one message on stderr.
// True when the assignment reached a file.
bool StoreSavedButtons(const SaveFilePlaces& places = CurrentSaveFilePlaces());
