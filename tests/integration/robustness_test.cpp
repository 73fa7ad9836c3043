// Every file the game reads, damaged in each way docs/robustness.md lists. For each row the real
// program runs headless for a few hundred frames on a data folder of its own in which that one
// file is damaged: it must end normally (or, for a bad input script, refuse to start with status
// 2), say what is wrong in exactly the lines the row expects, and leave the damaged file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "robustness_rows.h"
#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;
using namespace robustness;


const char* const kTestKey = "robustnesstestkeyzz";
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
    case Damage::Oversized: return "Oversized";
    case Damage::Pipe: return "Pipe";
    case Damage::Link: return "Link";
    case Damage::ManyLines: return "ManyLines";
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
  } else if (name == kSettings) {
    bytes = "music_volume = 99999999999999999999" + std::string(100000, 'z') + "\n";
  } else if (name == kPadMappings || name == kScript) {
    bytes = "99999999999999999999 " + std::string(100000, 'z') + "\n";
  }
  return bytes;
}

// 100000 lines of the file's own kind, each good.
std::string ManyLines(const Row& row) {
  std::string bytes;
  for (int line = 0; line < 100000; ++line) {
    char text[160];
    if (row.file == std::string(kPadMappings)) {
      std::snprintf(text, sizeof text, "03000000%08x0000ff11000001000000,Pad %d,a:b0,b:b1,platform:Linux,\n", line,
                    line);
    } else {
      std::snprintf(text, sizeof text, "%d %s\n", line, line % 2 == 0 ? "z" : "x");
    }
    bytes += text;
  }
  return bytes;
}

// A save holding an assignment: marker 1, then Fire, Lock, Special, Pause and Switch.
std::string ValidSave() {
  std::string bytes(34, '\0');
  Put32(bytes, 4, 1);
  for (int field = 0; field < 5; ++field) Put32(bytes, 14 + 4 * field, 5 + field);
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
      case Damage::Pipe: return mkfifo(path.c_str(), 0666) == 0;
      case Damage::Link:
        // A good save of the player's elsewhere: it reads through the link, but must not change.
        WriteTextFile(folder_ + "/victim.dat", ValidSave());
        fs::create_symlink(folder_ + "/victim.dat", path);
        return true;
      case Damage::ManyLines: bytes = ManyLines(row); break;
      case Damage::Oversized:
        WriteTextFile(path, bytes);
        return truncate(path.c_str(), 100LL * 1024 * 1024 * 1024) == 0;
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
  mode_t type = 0;  // the kind of file at the path itself (a link stays a link)
  std::int64_t size = 0;
  std::string bytes;  // of a plain file, or of the one a link names, unless too big to read here
  std::int64_t modified = 0;
};

FileState StateOf(const std::string& path) {
  FileState state;
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return state;
  state.exists = true;
  state.isFolder = S_ISDIR(status.st_mode);
  state.type = status.st_mode & S_IFMT;
  state.size = status.st_size;
  state.modified = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
  // A pipe would hold the read up; a sparse 100 GB file is compared by its size and time.
  struct stat target {};
  if (stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode) && target.st_size <= 64 * 1024 * 1024) {
    state.bytes = ReadTextFile(path);
  }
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
  EXPECT_EQ(after.type, before.type);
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
  EXPECT_EQ(after.size, before.size);
  EXPECT_EQ(after.modified, before.modified) << "the damaged file was written";
  EXPECT_TRUE(after.bytes == before.bytes) << "the damaged file was changed";
}

}  // namespace

namespace robustness {

// Shown by gtest on failure.
void PrintTo(const Row& row, std::ostream* out) { *out << RowName(row); }

}  // namespace robustness

namespace {

INSTANTIATE_TEST_SUITE_P(EveryFile, RobustnessTest, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return RowName(info.param); });

}  // namespace
