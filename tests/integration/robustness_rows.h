// The rows of the robustness test: which file is damaged how, how the game is run to read it,
// and the lines it must say. docs/robustness.md lists the same rows in the same order.
#pragma once

#include <string>
#include <vector>

namespace robustness {

enum class Damage {
  Missing,
  Empty,
  CutInHeader,  // the first 10 bytes (a save file: 3)
  CutInHalf,
  CutLastByte,
  RandomBytes,  // the same length of random bytes
  HugeClaim,    // the header claims enormous sizes (for a map or a save file: values at the int limits)
  WrongType,    // another kind of the game's files in its place
  Unreadable,
  Folder,       // an empty folder where the file should be
  NoKey,        // archives: the game has no key
  WrongKey,     // archives: the game has a key that does not fit
  Oversized,    // 100 GB, sparse (so it costs nothing on disk): far more than any file of its kind
  Pipe,         // a named pipe (FIFO) with nobody writing into it: a read would wait for good
  Link,         // a symbolic link to another file of the player's, which no write may go through
  ManyLines,    // 100000 good lines: a pad mapping for each of as many pads, a script line a frame
};

// How the game is run: which part of it reads the file.
enum class Run {
  Title,      // start-up and the title for 300 frames
  KeyConfig,  // the title, then the key configuration left through "EXIT" with Fire: the save file is written
  Stage,      // stage 1 for 300 frames, the opening skipped with Lock held
  Window,     // a window of SDL's dummy video driver for 30 frames (the icon is only read for a window)
  Script,     // the title with this file as the input script
  Options,    // the title with this file as --settings: the options opened, the music down a step, closed
};

struct Row {
  const char* file;  // inside the data folder
  Damage damage;
  Run run;
  std::vector<std::string> lines;  // a part of each line expected on stdout and stderr together; none: silence
  // A save file the game could read is written by the key configuration: then only its marker
  // and its five fields may change. Every other damaged file must stay exactly as it was.
  bool fieldsWritten = false;
  // A save file shorter than its record is completed to the whole record when the buttons are
  // saved: every byte it had outside the fields stays, the new ones are zero or fields.
  bool completedToRecord = false;
  // A settings file the game could read (or a missing one) is written whole when the options close.
  bool settingsWritten = false;
};

inline constexpr const char* kPicture = "Data01/SKWD_Bullet.bmp";
inline constexpr const char* kTitlePicture = "Data01/FLGR_Title.bmp";
inline constexpr const char* kSound = "Data02/Shot01.wav";
inline constexpr const char* kTitleMusic = "Data03/tanoshii16-100811-minnnaatsumare-wav.wav";
inline constexpr const char* kMap = "Map/MapData_002.dat";
inline constexpr const char* kSave = "save_data.dat";
inline constexpr const char* kPadMappings = "gamecontrollerdb.txt";
inline constexpr const char* kArchive = "Data02.dat";
inline constexpr const char* kIcon = "icon.bmp";
inline constexpr const char* kScript = "script.txt";
inline constexpr const char* kSettings = "settings.ini";

// The rows of docs/robustness.md, in its order.
std::vector<Row> Rows();

}  // namespace robustness
