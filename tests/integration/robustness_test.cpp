// Every file the game reads, damaged in each way docs/robustness.md lists. For each row the real
// program runs headless for a few hundred frames on a data folder of its own in which that one
// file is damaged: it must end normally (or, for a bad input script, refuse to start with status
// 2), say what is wrong in exactly the lines the row expects, and leave the damaged file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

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

// Shown by gtest in the name of each case and on failure.
void PrintTo(const Row& row, std::ostream* out);

const char* const kTestKey = "robustnesstestkeyzz";
const char* const kPicture = "Data01/SKWD_Bullet.bmp";
const char* const kTitlePicture = "Data01/FLGR_Title.bmp";
const char* const kSound = "Data02/Shot01.wav";
const char* const kTitleMusic = "Data03/tanoshii16-100811-minnnaatsumare-wav.wav";
const char* const kMap = "Map/MapData_002.dat";
const char* const kSave = "save_data.dat";
const char* const kPadMappings = "gamecontrollerdb.txt";
const char* const kArchive = "Data02.dat";
const char* const kIcon = "icon.bmp";
const char* const kScript = "script.txt";
const char* const kSettings = "settings.ini";

// The pad mapping file and the input script are the player's own: the test writes a good one first.
const char* const kGoodPadMappings =
    "# a pad for the test\n"
    "03000000de280000ff11000001000000,Test Pad,a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,platform:Linux,\n";
const char* const kGoodScript = "# walk right, fire\n40 right\n70 right z\n120\n";
const char* const kGoodSettings =
    "# the player's settings\nmusic_volume = 10\nsound_volume = 8\nkey_fire = Z\nkey_lock = X\nkey_special = C\n"
    "key_switch = A\nkey_pause = Space\ndisplay = window\nwindow_scale = 1\nscaling = sharp\n";

const char* DamageName(Damage damage) {
  switch (damage) {
    case Damage::Missing: return "Missing";
    case Damage::Empty: return "Empty";
    case Damage::CutInHeader: return "CutInHeader";
    case Damage::CutInHalf: return "CutInHalf";
    case Damage::CutLastByte: return "CutLastByte";
    case Damage::RandomBytes: return "RandomBytes";
    case Damage::HugeClaim: return "HugeClaim";
    case Damage::WrongType: return "WrongType";
    case Damage::Unreadable: return "Unreadable";
    case Damage::Folder: return "Folder";
    case Damage::NoKey: return "NoKey";
    case Damage::WrongKey: return "WrongKey";
  }
  return "";
}

std::string RowName(const Row& row) {
  std::string name;
  for (const char* letter = row.file; *letter != 0; ++letter) {
    if (std::isalnum(static_cast<unsigned char>(*letter))) name += *letter;
  }
  return name + "_" + DamageName(row.damage);
}

void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int index = 0; index < 4; ++index) bytes.at(at + index) = static_cast<char>(value >> (8 * index));
}

// Enormous sizes in the file's own header.
std::string ClaimHuge(const Row& row, std::string bytes) {
  const std::string name = row.file;
  if (name.ends_with(".bmp")) {
    Put32(bytes, 18, 721420290);  // width
  } else if (name.ends_with(".wav")) {
    const std::size_t data = bytes.find("data", 12);
    Put32(bytes, data + 4, 0xFFFF0028u);
  } else if (name.ends_with(".dat.zip") || name == kArchive) {
    // Every entry of the central directory claims nearly 4 GB.
    for (std::size_t at = bytes.find("PK\x01\x02"); at != std::string::npos; at = bytes.find("PK\x01\x02", at + 4)) {
      Put32(bytes, at + 24, 0xFFFFFFF0u);
    }
  } else if (name == kMap) {
    for (std::size_t at = 10001; at + 8 <= bytes.size(); at += 8) {
      Put32(bytes, at, 0x7FFFFFFFu);
      Put32(bytes, at + 4, 0x80000000u);
    }
  } else if (name == kSave) {
    Put32(bytes, 4, 0x7FFFFFFFu);
    for (std::size_t at = 14; at < 34; at += 4) Put32(bytes, at, 0x80000000u);
  } else if (name == kPadMappings || name == kScript) {
    bytes = "99999999999999999999 " + std::string(100000, 'z') + "\n";
  } else if (name == kSettings) {
    bytes = "music_volume = 99999999999999999999" + std::string(100000, 'z') + "\n";
  }
  return bytes;
}

std::string RandomBytes(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t state = 12345;
  for (char& byte : bytes) {
    state = state * 1103515245u + 12345u;
    byte = static_cast<char>(state >> 16);
  }
  return bytes;
}

class RobustnessTest : public ::testing::TestWithParam<Row> {
 protected:
  void SetUp() override {
    folder_ = MakeTestFolder("robustness_" + RowName(GetParam()));
    data_ = folder_ + "/data";
    setenv("XDG_DATA_HOME", (folder_ + "/home").c_str(), 1);  // a player's own files stay out
  }

  // The build's data, every file linked on its own, so that any one of them can be replaced.
  void MakeDataFolder() {
    const fs::path built = FULGORAMA_DATA_DIR;
    for (const char* part : {"Data01", "Data02", "Data03", "Map"}) {
      fs::create_directories(data_ + "/" + part);
      for (const fs::directory_entry& entry : fs::directory_iterator(built / part)) {
        fs::create_symlink(entry.path(), data_ + "/" + part + "/" + entry.path().filename().string());
      }
    }
    fs::create_symlink(built / kIcon, data_ + "/" + kIcon);
    WriteTextFile(data_ + "/" + kSave, std::string(34, '\0'));  // as shipped: no assignment
    WriteTextFile(data_ + "/" + kPadMappings, kGoodPadMappings);
    WriteTextFile(folder_ + "/" + kScript, kGoodScript);
    WriteTextFile(folder_ + "/" + kSettings, kGoodSettings);
  }

  // The sounds packed into an archive under the test key, in place of their folder.
  void PackSounds() {
    const std::string packed = folder_ + "/packed";
    fs::create_directories(packed);
    const std::string pack = "FULGORAMA_ARCHIVE_KEY=" + ShellQuote(kTestKey) + " " + ShellQuote(FULGORAMA_PACK_TOOL) +
                             " " + ShellQuote(FULGORAMA_DATA_DIR) + " " + ShellQuote(packed) + " >/dev/null";
    ASSERT_EQ(std::system(pack.c_str()), 0);
    fs::remove_all(data_ + "/Data02");
    fs::copy_file(packed + "/" + kArchive, data_ + "/" + kArchive);
    fs::remove_all(packed);  // the music's archive alone is tens of megabytes
  }

  std::string PathOf(const Row& row) const {
    const bool besideData = row.file == std::string(kScript) || row.file == std::string(kSettings);
    return besideData ? folder_ + "/" + row.file : data_ + "/" + row.file;
  }

  // Replaces the row's file by its damaged form. False when this damage cannot be made here.
  bool Damage(const Row& row) {
    const std::string path = PathOf(row);
    std::string bytes = ReadTextFile(path);
    fs::remove(path);
    const std::string wrongType = row.file == std::string(kSound) || row.file == std::string(kTitleMusic)
                                      ? std::string(FULGORAMA_DATA_DIR) + "/" + kPicture
                                      : std::string(FULGORAMA_DATA_DIR) + "/" + kSound;
    switch (row.damage) {
      case Damage::Missing: return true;
      case Damage::Folder: fs::create_directory(path); return true;
      case Damage::Empty: bytes.clear(); break;
      case Damage::CutInHeader: bytes.resize(row.file == std::string(kSave) ? 3 : 10); break;
      case Damage::CutInHalf: bytes.resize(bytes.size() / 2); break;
      case Damage::CutLastByte: bytes.pop_back(); break;
      case Damage::RandomBytes: bytes = RandomBytes(bytes.size()); break;
      case Damage::HugeClaim: bytes = ClaimHuge(row, bytes); break;
      case Damage::WrongType: bytes = ReadTextFile(wrongType); break;
      case Damage::Unreadable: break;
      case Damage::NoKey:
      case Damage::WrongKey: break;
    }
    WriteTextFile(path, bytes);
    if (row.damage == Damage::Unreadable) chmod(path.c_str(), 0);
    return true;
  }

  struct Outcome {
    int exitStatus = -1;
    std::vector<std::string> lines;  // stdout, then stderr
  };

  Outcome RunGame(const Row& row) {
    std::string environment = "SDL_AUDIODRIVER=dummy ";
    if (row.damage == Damage::WrongKey) {
      environment += "FULGORAMA_ARCHIVE_KEY=thiskeydoesnotfitit ";
    } else if (row.damage != Damage::NoKey) {
      environment += "FULGORAMA_ARCHIVE_KEY=" + std::string(kTestKey) + " ";
    } else {
      environment += "FULGORAMA_ARCHIVE_KEY= ";
    }
    std::vector<std::string> arguments = {"--data", data_, "--seed", "7"};
    if (row.run != Run::Window) arguments.insert(arguments.end(), {"--headless", "--no-draw"});
    const std::string script = folder_ + "/" + kScript;
    switch (row.run) {
      case Run::Title:
        arguments.insert(arguments.end(), {"--max-frames", "300"});
        break;
      case Run::KeyConfig:
        // Title: Fire, Down to "KEY CONFIG", Fire; pad button 3 on the first row, Up to "EXIT", Fire.
        WriteTextFile(folder_ + "/keys.txt", "20 z\n22\n32 down\n34\n40 z\n42\n50 pad3\n52\n60 up\n62\n66 z\n68\n");
        arguments.insert(arguments.end(), {"--max-frames", "300", "--input", folder_ + "/keys.txt"});
        break;
      case Run::Stage:
        WriteTextFile(folder_ + "/lock.txt", "0 x\n");
        arguments.insert(arguments.end(), {"--stage", "1", "--difficulty", "1", "--max-frames", "300", "--input",
                                           folder_ + "/lock.txt"});
        break;
      case Run::Window:
        environment += "SDL_VIDEODRIVER=dummy ";
        arguments.insert(arguments.end(), {"--max-frames", "30"});
        break;
      case Run::Script:
        arguments.insert(arguments.end(), {"--max-frames", "300", "--input", script});
        break;
      case Run::Options:
        WriteTextFile(folder_ + "/options.txt", "20 f1\n22\n30 left\n32\n40 f1\n42\n");
        arguments.insert(arguments.end(), {"--max-frames", "300", "--input", folder_ + "/options.txt", "--settings",
                                           folder_ + "/" + kSettings});
        break;
    }
    std::string command = "cd " + ShellQuote(folder_) + " && " + environment + ShellQuote(FULGORAMA_EXECUTABLE);
    for (const std::string& argument : arguments) command += " " + ShellQuote(argument);
    command += " >" + ShellQuote(folder_ + "/stdout.txt") + " 2>" + ShellQuote(folder_ + "/stderr.txt");
    Outcome outcome;
    const int status = std::system(command.c_str());
    outcome.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (const char* stream : {"/stdout.txt", "/stderr.txt"}) {
      for (const std::string& line : ReadLines(folder_ + stream)) outcome.lines.push_back(line);
    }
    return outcome;
  }

  std::string folder_;
  std::string data_;
};

struct FileState {
  bool exists = false;
  bool isFolder = false;
  std::string bytes;
  std::int64_t modified = 0;
};

FileState StateOf(const std::string& path) {
  FileState state;
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return state;
  state.exists = true;
  state.isFolder = S_ISDIR(status.st_mode);
  state.modified = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
  if (!state.isFolder) state.bytes = ReadTextFile(path);
  return state;
}

TEST_P(RobustnessTest, TheGamePlaysOnSaysWhatIsWrongAndKeepsTheFile) {
  const Row& row = GetParam();
  if (row.damage == Damage::Unreadable && geteuid() == 0) {
    GTEST_SKIP() << "running as root, which reads any file: an unreadable file cannot be made here";
  }
  if (row.damage == Damage::NoKey && FULGORAMA_BUILD_HAS_ARCHIVE_KEY) {
    GTEST_SKIP() << "this build has a default archive key, so the game always has one";
  }
  MakeDataFolder();
  if (row.file == std::string(kArchive)) PackSounds();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Damage(row));
  const std::string path = PathOf(row);
  const FileState before = StateOf(path);

  const Outcome outcome = RunGame(row);

  const int expectedStatus = row.run == Run::Script && !row.lines.empty() ? 2 : 0;
  EXPECT_EQ(outcome.exitStatus, expectedStatus);
  std::string shown;
  for (const std::string& line : outcome.lines) shown += "\n  " + line;
  ASSERT_EQ(outcome.lines.size(), row.lines.size()) << "the game said:" << shown;
  for (std::size_t index = 0; index < row.lines.size(); ++index) {
    EXPECT_NE(outcome.lines[index].find(row.lines[index]), std::string::npos)
        << "expected a line with \"" << row.lines[index] << "\"; the game said:" << shown;
  }

  // A missing map is the one file the game creates: a blank map, as the format defines.
  const FileState after = StateOf(path);
  if (row.file == std::string(kMap) && row.damage == Damage::Missing) {
    EXPECT_TRUE(after.exists);
    return;
  }
  if (row.settingsWritten) {  // it holds the music volume the run chose
    EXPECT_NE(after.bytes.find("\nmusic_volume = 9\n"), std::string::npos) << after.bytes;
    return;
  }
  EXPECT_EQ(after.exists, before.exists);
  EXPECT_EQ(after.isFolder, before.isFolder);
  if (row.completedToRecord) {
    ASSERT_EQ(after.bytes.size(), 34u);
    for (std::size_t at = 0; at < after.bytes.size(); ++at) {
      const bool field = (at >= 4 && at < 8) || (at >= 14 && at < 34);
      if (field) continue;
      const char expected = at < before.bytes.size() ? before.bytes[at] : '\0';
      EXPECT_EQ(after.bytes[at], expected) << "byte " << at << " is outside the fields";
    }
    return;
  }
  if (row.fieldsWritten) {
    ASSERT_EQ(after.bytes.size(), before.bytes.size());
    for (std::size_t at = 0; at < before.bytes.size(); ++at) {
      const bool field = (at >= 4 && at < 8) || (at >= 14 && at < 34);
      if (!field) {
        EXPECT_EQ(after.bytes[at], before.bytes[at]) << "byte " << at << " is outside the fields";
      }
    }
    return;
  }
  EXPECT_EQ(after.modified, before.modified) << "the damaged file was written";
  EXPECT_TRUE(after.bytes == before.bytes) << "the damaged file was changed";
}

std::vector<Row> Rows();

void PrintTo(const Row& row, std::ostream* out) { *out << RowName(row); }

INSTANTIATE_TEST_SUITE_P(EveryFile, RobustnessTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return RowName(info.param); });

}  // namespace

namespace {

// The rows of docs/robustness.md, in its order.
std::vector<Row> Rows() {
  using D = Damage;
  const std::string picture = std::string(kPicture) + ": not a picture the game can use";
  const std::string sound = std::string(kSound) + ": not a sound file that can be played";
  const std::string music = std::string(kTitleMusic) + ": not a sound file that can be played";
  const std::string icon = std::string(kIcon) + ": not a picture the game can use";
  const std::string shortMap = std::string(kMap) + " is ";
  const std::string archive = std::string(kArchive) + ": ";
  const std::string mappings = std::string(kPadMappings) + ": ";
  const std::string settings = std::string(kSettings) + " ";
  const std::string notWritten = "; the default settings are used, and changes last until the game ends";
  return {
      {kPicture, D::Missing, Run::Title, {std::string("cannot read ") + kPicture}},
      {kPicture, D::Empty, Run::Title, {picture + " (it is empty)"}},
      {kPicture, D::CutInHeader, Run::Title, {picture}},
      {kPicture, D::CutInHalf, Run::Title, {picture + " (it is cut short"}},
      {kPicture, D::CutLastByte, Run::Title, {picture + " (it is cut short"}},
      {kPicture, D::RandomBytes, Run::Title, {picture}},
      {kPicture, D::HugeClaim, Run::Title, {picture + " (it claims 721420290 x"}},
      {kPicture, D::WrongType, Run::Title, {picture}},
      {kPicture, D::Unreadable, Run::Title, {std::string("cannot read ") + kPicture}},
      {kPicture, D::Folder, Run::Title, {std::string("cannot read ") + kPicture}},
      {kTitlePicture, D::CutInHalf, Run::Title, {std::string(kTitlePicture) + ": not a picture the game can use"}},

      {kSound, D::Missing, Run::Title, {std::string("cannot read ") + kSound}},
      {kSound, D::Empty, Run::Title, {sound + " (it is not a WAV file)"}},
      {kSound, D::CutInHeader, Run::Title, {sound}},
      {kSound, D::CutInHalf, Run::Title, {sound + " (its chunk \"data\" claims"}},
      {kSound, D::CutLastByte, Run::Title, {sound + " (its chunk \"data\" claims"}},
      {kSound, D::RandomBytes, Run::Title, {sound + " (it is not a WAV file)"}},
      {kSound, D::HugeClaim, Run::Title, {sound + " (its chunk \"data\" claims 4294901800 bytes"}},
      {kSound, D::WrongType, Run::Title, {sound + " (it is not a WAV file)"}},
      {kSound, D::Unreadable, Run::Title, {std::string("cannot read ") + kSound}},
      {kSound, D::Folder, Run::Title, {std::string("cannot read ") + kSound}},

      {kTitleMusic, D::Missing, Run::Title, {std::string("cannot read ") + kTitleMusic}},
      {kTitleMusic, D::Empty, Run::Title, {music + " (it is not a WAV file)"}},
      {kTitleMusic, D::CutInHalf, Run::Title, {music + " (its chunk \"data\" claims"}},
      {kTitleMusic, D::RandomBytes, Run::Title, {music + " (it is not a WAV file)"}},
      {kTitleMusic, D::HugeClaim, Run::Title, {music + " (its chunk \"data\" claims 4294901800 bytes"}},
      {kTitleMusic, D::WrongType, Run::Title, {music + " (it is not a WAV file)"}},
      {kTitleMusic, D::Folder, Run::Title, {std::string("cannot read ") + kTitleMusic}},

      {kMap, D::Missing, Run::Stage, {}},
      {kMap, D::Empty, Run::Stage, {shortMap + "0 bytes, shorter than a full map"}},
      {kMap, D::CutInHeader, Run::Stage, {shortMap + "10 bytes, shorter than a full map"}},
      {kMap, D::CutInHalf, Run::Stage, {shortMap + "619242 bytes, shorter than a full map"}},
      {kMap, D::CutLastByte, Run::Stage, {shortMap + "1238484 bytes, shorter than a full map"}},
      {kMap, D::RandomBytes, Run::Stage, {}},
      {kMap, D::HugeClaim, Run::Stage, {}},
      {kMap, D::WrongType, Run::Stage, {shortMap}},
      {kMap, D::Unreadable, Run::Stage, {"ファイルオープンエラー"}},
      {kMap, D::Folder, Run::Stage, {"ファイルオープンエラー"}},

      {kSave, D::Missing, Run::KeyConfig, {}},
      {kSave, D::Empty, Run::KeyConfig, {"save_data.dat is 0 bytes long"}, false, true},
      {kSave, D::CutInHeader, Run::KeyConfig, {"save_data.dat is 3 bytes long"}, false, true},
      {kSave, D::CutInHalf, Run::KeyConfig, {"save_data.dat is 17 bytes long"}, false, true},
      {kSave, D::CutLastByte, Run::KeyConfig, {"save_data.dat is 33 bytes long"}, false, true},
      {kSave, D::RandomBytes, Run::KeyConfig, {"save_data.dat holds numbers that are no pad button"}, true},
      {kSave, D::HugeClaim, Run::KeyConfig, {"save_data.dat holds numbers that are no pad button"}, true},
      {kSave, D::WrongType, Run::KeyConfig, {"save_data.dat holds numbers that are no pad button"}, true},
      {kSave, D::Unreadable, Run::KeyConfig, {"save_data.dat cannot be read", "save_data.dat cannot be made"}},
      {kSave, D::Folder, Run::KeyConfig, {"save_data.dat is not a plain file", "save_data.dat cannot be made"}},

      {kArchive, D::Missing, Run::Title, {"neither the folder Data02 nor Data02.dat"}},
      {kArchive, D::Empty, Run::Title, {archive + "cannot open the data archive"}},
      {kArchive, D::CutInHeader, Run::Title, {archive + "cannot open the data archive"}},
      {kArchive, D::CutInHalf, Run::Title, {archive + "cannot open the data archive"}},
      {kArchive, D::CutLastByte, Run::Title, {archive + "cannot open the data archive"}},
      {kArchive, D::RandomBytes, Run::Title, {archive + "cannot open the data archive"}},
      {kArchive, D::HugeClaim, Run::Title, {archive + "cannot open the data archive"}},
      {kArchive, D::WrongType, Run::Title, {archive + "cannot open the data archive"}},
      {kArchive, D::Unreadable, Run::Title, {archive + "cannot open the data archive"}},
      {kArchive, D::Folder, Run::Title, {"neither the folder Data02 nor Data02.dat"}},
      {kArchive, D::NoKey, Run::Title, {archive + "the data archive is encrypted and no archive key is set"}},
      {kArchive, D::WrongKey, Run::Title, {archive + "the archive key does not fit this data archive"}},

      {kPadMappings, D::Missing, Run::Title, {}},
      {kPadMappings, D::Empty, Run::Title, {}},
      {kPadMappings, D::CutInHalf, Run::Title, {mappings + "1 line is no pad mapping this game can use"}},
      {kPadMappings, D::RandomBytes, Run::Title, {mappings}},
      {kPadMappings, D::HugeClaim, Run::Title, {mappings + "1 line is no pad mapping this game can use"}},
      {kPadMappings, D::WrongType, Run::Title, {mappings}},
      {kPadMappings, D::Unreadable, Run::Title, {std::string("cannot read ") + kPadMappings}},
      {kPadMappings, D::Folder, Run::Title, {std::string("cannot read ") + kPadMappings}},

      {kIcon, D::Missing, Run::Window, {}},
      {kIcon, D::Empty, Run::Window, {icon + " (it is empty)"}},
      {kIcon, D::CutInHeader, Run::Window, {icon}},
      {kIcon, D::CutInHalf, Run::Window, {icon + " (it is cut short"}},
      {kIcon, D::RandomBytes, Run::Window, {icon}},
      {kIcon, D::HugeClaim, Run::Window, {icon + " (it claims 721420290 x"}},
      {kIcon, D::WrongType, Run::Window, {icon}},
      {kIcon, D::Unreadable, Run::Window, {std::string("cannot read ") + kIcon}},
      {kIcon, D::Folder, Run::Window, {std::string("cannot read ") + kIcon}},

      {kScript, D::Missing, Run::Script, {"cannot read the input script"}},
      {kScript, D::Empty, Run::Script, {}},
      {kScript, D::CutInHalf, Run::Script, {}},  // "40" alone is left: a good script
      {kScript, D::RandomBytes, Run::Script, {"line 1: "}},
      {kScript, D::HugeClaim, Run::Script, {"line 1: expected a frame number"}},
      {kScript, D::WrongType, Run::Script, {"line 1: "}},
      {kScript, D::Unreadable, Run::Script, {"cannot read the input script"}},
      {kScript, D::Folder, Run::Script, {"cannot read the input script"}},

      {kSettings, D::Missing, Run::Options, {}, false, false, true},
      {kSettings, D::Empty, Run::Options, {}, false, false, true},
      {kSettings, D::CutInHeader, Run::Options, {}, false, false, true},
      {kSettings, D::CutInHalf, Run::Options,
       {settings + "line 6: not a \"name = value\" line: \"key_spe\"; that line is ignored"}, false, false, true},
      {kSettings, D::CutLastByte, Run::Options, {}, false, false, true},
      {kSettings, D::RandomBytes, Run::Options, {settings + "is not UTF-8 text" + notWritten}},
      {kSettings, D::HugeClaim, Run::Options, {settings + "is far too long to be a settings file" + notWritten}},
      {kSettings, D::WrongType, Run::Options, {settings + "is not a text file (it holds zero bytes)" + notWritten}},
      {kSettings, D::Unreadable, Run::Options, {settings + "cannot be read: Permission denied" + notWritten}},
      {kSettings, D::Folder, Run::Options, {settings + "is not a plain file" + notWritten}},
  };
}

}  // namespace
