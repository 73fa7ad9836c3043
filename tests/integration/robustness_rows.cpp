/*
 * Builds the table the robustness test runs through, one row per pair of damaged file and damage
 * kind, with the part of the game that reads it and fragments of the lines it must print. Common
 * message prefixes are built once at the top so each row appends only its detail. The test matches
 * each fragment as a substring of the output line at the same position, so a bare prefix accepts
 * any more detailed reason, and an empty list demands silence. The trailing booleans of a row
 * follow Row's field order: fieldsWritten, completedToRecord, settingsWritten.
 */
#include "robustness_rows.h"

namespace robustness {

// Returns a fresh vector on each call. The test names each instance from the file's letters and
// digits plus the damage name, so every file and damage pair appears at most once to keep those
// names distinct.
std::vector<Row> Rows() {
  using D = Damage;
  // Picture rows append a parenthesised reason and leave it open, as in " (it is cut short",
  // because only the start of the detail is fixed. The HugeClaim figure 721420290 is the width
  // that ClaimHuge writes at offset 18.
  const std::string picture = std::string(kPicture) + ": not a picture the game can use";
  // The WAV HugeClaim figure 4294901800 is 0xFFFF0028, the size ClaimHuge writes into the "data"
  // chunk header (4294901760 + 40).
  const std::string sound = std::string(kSound) + ": not a sound file that can be played";
  // Matches the sound wording and the sound rows' reasons, but has no CutInHeader, CutLastByte or
  // Unreadable row.
  const std::string music = std::string(kTitleMusic) + ": not a sound file that can be played";
  const std::string icon = std::string(kIcon) + ": not a picture the game can use";
  // Ends in " is " so rows append a byte count. The full map is one byte longer than CutLastByte's
  // 1238484, so 1238485 bytes; halving it with integer division gives CutInHalf's 619242, and
  // CutInHeader leaves the 10 bytes Damage keeps. WrongType uses the bare prefix because its
  // length is that of the substituted sound.
  const std::string shortMap = std::string(kMap) + " is ";
  // Archive rows are run only after PackSounds has replaced the Data02 folder with this archive.
  // Rows where the archive is gone or not a plain file instead expect the message naming neither
  // Data02 nor Data02.dat.
  const std::string archive = std::string(kArchive) + ": ";
  // The pad mapping rows count lines. ManyLines writes 100000 good lines, so a cap of 5000 leaves
  // the 95000 the row quotes.
  const std::string mappings = std::string(kPadMappings) + ": ";
  // "cannot read FILE: it is 107374182400 bytes, more than KIND may have (LIMIT bytes)".
  auto tooBig = [](const std::string& file, const std::string& kind, const std::string& limit) {
    // The size 107374182400 is 100 × 1024³, the length the Oversized damage truncates the file to;
    // only the kind and its limit differ between files.
    return "cannot read " + file + ": it is 107374182400 bytes, more than " + kind + " may have (" + limit + " bytes)";
  };
  // A pipe has nobody writing into it, so the expected line shows the game refused it instead of
  // waiting on a read.
  auto pipe = [](const std::string& file) { return "cannot read " + file + ": it is not a plain file but a pipe"; };
  // The trailing space lets each settings row append its reason straight after the path.
  const std::string settings = std::string(kSettings) + " ";
  // Rows carrying this suffix leave settingsWritten false, so the test then demands the settings
  // file be byte for byte, size and time unchanged. Rows the game could read set settingsWritten
  // and are checked for the new music_volume instead.
  const std::string notWritten = "; the default settings are used, and changes last until the game ends";
  // The oversized save is reported twice in its row: once when it is read, with the default
  // buttons, and once when the key configuration would write it, where it is left alone.
  const std::string hugeSave = "save_data.dat is 107374182400 bytes, more than a save file may have (65536 bytes)";
  // Save rows cut short expect their length: 3 from CutInHeader, 17 as half of the 34-byte record,
  // and 33 from CutLastByte. These set completedToRecord, so the test expects 34 bytes afterwards.
  // Saves whose numbers are no pad button set fieldsWritten. A missing map is silent, and the test
  // only checks that the file exists afterwards. A script row that expects lines also expects exit
  // status 2.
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
      {kPicture, D::Oversized, Run::Title, {tooBig(kPicture, "a picture", "67174400")}},
      {kPicture, D::Pipe, Run::Title, {pipe(kPicture)}},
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
      {kSound, D::Oversized, Run::Title, {tooBig(kSound, "a sound effect", "16777216")}},
      {kSound, D::Pipe, Run::Title, {pipe(kSound)}},

      {kTitleMusic, D::Missing, Run::Title, {std::string("cannot read ") + kTitleMusic}},
      {kTitleMusic, D::Empty, Run::Title, {music + " (it is not a WAV file)"}},
      {kTitleMusic, D::CutInHalf, Run::Title, {music + " (its chunk \"data\" claims"}},
      {kTitleMusic, D::RandomBytes, Run::Title, {music + " (it is not a WAV file)"}},
      {kTitleMusic, D::HugeClaim, Run::Title, {music + " (its chunk \"data\" claims 4294901800 bytes"}},
      {kTitleMusic, D::WrongType, Run::Title, {music + " (it is not a WAV file)"}},
      {kTitleMusic, D::Folder, Run::Title, {std::string("cannot read ") + kTitleMusic}},
      {kTitleMusic, D::Oversized, Run::Title, {tooBig(kTitleMusic, "a music track", "134217728")}},
      {kTitleMusic, D::Pipe, Run::Title, {pipe(kTitleMusic)}},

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
      {kMap, D::Oversized, Run::Stage, {}},  // read only as far as a map goes
      {kMap, D::Pipe, Run::Stage, {"ファイルオープンエラー"}},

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
      {kSave, D::Oversized, Run::KeyConfig,
       {hugeSave + "; the default buttons are used", hugeSave + ", left as it is; the new buttons last"}},
      {kSave, D::Pipe, Run::KeyConfig, {"save_data.dat is not a plain file but a pipe; the default buttons are used",
                                        "save_data.dat cannot be made: save_data.dat is not a plain file but a pipe"}},
      {kSave, D::Link, Run::KeyConfig, {"save_data.dat is a symbolic link, left as it is; the new buttons last"}},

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
      {kArchive, D::Oversized, Run::Title, {archive + "cannot open the data archive (Not a zip archive)"}},
      {kArchive, D::Pipe, Run::Title, {"neither the folder Data02 nor Data02.dat"}},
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
      {kPadMappings, D::Oversized, Run::Title,
       {tooBig(kPadMappings, "a pad mapping file", "16777216") + "; its pad mappings are not used"}},
      {kPadMappings, D::Pipe, Run::Title, {pipe(kPadMappings) + "; its pad mappings are not used"}},
      {kPadMappings, D::ManyLines, Run::Title,
       {mappings + "maps more than 5000 pads for this system; the last 95000 are not used"}},

      {kIcon, D::Missing, Run::Window, {}},
      {kIcon, D::Empty, Run::Window, {icon + " (it is empty)"}},
      {kIcon, D::CutInHeader, Run::Window, {icon}},
      {kIcon, D::CutInHalf, Run::Window, {icon + " (it is cut short"}},
      {kIcon, D::RandomBytes, Run::Window, {icon}},
      {kIcon, D::HugeClaim, Run::Window, {icon + " (it claims 721420290 x"}},
      {kIcon, D::WrongType, Run::Window, {icon}},
      {kIcon, D::Unreadable, Run::Window, {std::string("cannot read ") + kIcon}},
      {kIcon, D::Folder, Run::Window, {std::string("cannot read ") + kIcon}},
      {kIcon, D::Oversized, Run::Window,
       {tooBig(kIcon, "a picture", "67174400") + "; the window keeps the default icon"}},
      {kIcon, D::Pipe, Run::Window, {pipe(kIcon) + "; the window keeps the default icon"}},

      {kScript, D::Missing, Run::Script, {"cannot read the input script"}},
      {kScript, D::Empty, Run::Script, {}},
      {kScript, D::CutInHalf, Run::Script, {}},  // "40" alone is left: a good script
      {kScript, D::RandomBytes, Run::Script, {"line 1: "}},
      {kScript, D::HugeClaim, Run::Script, {"line 1: expected a frame number"}},
      {kScript, D::WrongType, Run::Script, {"line 1: "}},
      {kScript, D::Unreadable, Run::Script, {"cannot read the input script"}},
      {kScript, D::Folder, Run::Script, {"cannot read the input script"}},
      {kScript, D::Oversized, Run::Script,
       {"/script.txt: it is 107374182400 bytes, more than an input script may have (16777216 bytes)"}},
      {kScript, D::Pipe, Run::Script, {"/script.txt: it is not a plain file but a pipe"}},
      {kScript, D::ManyLines, Run::Script, {}},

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
      {kSettings, D::Oversized, Run::Options, {settings + "is far too long to be a settings file" + notWritten}},
      {kSettings, D::Pipe, Run::Options, {settings + "is not a plain file but a pipe" + notWritten}},
  };
}

}  // namespace robustness
