/*
 * Writes one JSON line per presented frame to the trace file. OpenFrameTrace hooks WriteTraceLine
 * into input sampling; the hook formats the game's current state through FormatTraceLine and skips
 * frames already written. The JSON is appended into one string, with JsonObject adding the braces
 * as it is built and destroyed and the commas between keys, so nested objects must close in order.
 * The trace file and the last traced frame are shared by the open, hook and close calls.
 */
#include "app/frame_trace.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

#include "app/state/menu_stack.h"
#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "app/state/screen.h"
#include "assets/sound_table.h"
#include "bot/bot.h"
#include "combat/enemy.h"
#include "input/input_state.h"
#include "input/key_bindings.h"
#include "platform/platform.h"
#include "platform/run_options.h"
#include "platform/run_output_file.h"
#include "player/heroine_table.h"
#include "player/player.h"
#include "ui/dialogue_box.h"
#include "ui/options_screen.h"
#include "ui/settings.h"
#include "ui/text_encoding.h"

namespace {

RunOutputFile traceFile;
// Highest frame written so far; the hook skips any frame at or below it.
int lastTracedFrame = 0;

// Shortest text that reads back as exactly the same double.
void AppendDouble(std::string& out, double value) {
  // JSON has no NaN or infinity, so these become null.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, error == std::errc() ? end : buffer);
}

void AppendInt(std::string& out, int value) {
  // Sixteen bytes hold any 32-bit int; its longest form, -2147483648, is 11 characters.
  char buffer[16];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, error == std::errc() ? end : buffer);
}

// A JSON string: quotes, backslashes and control bytes escaped, everything else (UTF-8) as it is.
void AppendQuoted(std::string& out, const std::string& text) {
  out += '"';
  for (const char letter : text) {
    if (letter == '"' || letter == '\\') {
      out += '\\';
      out += letter;
    } else if (static_cast<unsigned char>(letter) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(letter));
      out += escaped;
    } else {
      out += letter;
    }
  }
  out += '"';
}

// Writes one JSON object into a shared string: the constructor opens the brace, the destructor
// closes it, and Key puts a comma before each key but the first. A nested object is built on the
// string Key returns and must be destroyed before its parent writes the next key.
class JsonObject {
 public:
  explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
  ~JsonObject() { out_ += '}'; }
  JsonObject(const JsonObject&) = delete;
  JsonObject& operator=(const JsonObject&) = delete;

  // Returns the string so the caller writes the value right after the colon; the name is written
  // without escaping.
  std::string& Key(const char* name) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    out_ += name;
    out_ += "\":";
    return out_;
  }
  void Int(const char* name, int value) { AppendInt(Key(name), value); }
  void Double(const char* name, double value) { AppendDouble(Key(name), value); }
  // Unlike AppendQuoted, this writes the value without escaping.
  void String(const char* name, const char* value) {
    Key(name) += '"';
    out_ += value;
    out_ += '"';
  }
  void IntArray(const char* name, const int* values, int count) {
    Key(name) += '[';
    for (int index = 0; index < count; ++index) {
      if (index > 0) out_ += ',';
      AppendInt(out_, values[index]);
    }
    out_ += ']';
  }

 private:
  std::string& out_;
  bool first_ = true;
};

// Every type of the game is below this; others are counted apart (none occur in play).
constexpr int kCountedTypeLimit = 256;

// Live enemies by type, ascending by type.
void AppendEnemyTypes(std::string& out) {
  // Types 0 to 255 are counted in a plain array and any other type in a map. Negative map entries
  // are written before the array and the rest after it, so keys stay in ascending order.
  int counts[kCountedTypeLimit] = {};
  std::map<int, int> unusualCounts;
  const int* active = EnemyActive();
  // Scans only up to the pool's highest used slot, also capped at the pool's capacity.
  for (int slot = 0; slot <= poolCounters[PoolKind::Enemy].highestUsed && slot < kEnemyCapacity; ++slot) {
    if (active[slot] != 1) continue;
    const int type = enemies.type[slot];
    if (type >= 0 && type < kCountedTypeLimit) {
      counts[type] += 1;
    } else {
      unusualCounts[type] += 1;
    }
  }
  JsonObject types(out);
  char key[16];
  const auto writeCount = [&](int type, int count) {
    // One byte is held back for the terminator; if the conversion fails, the key is empty.
    const auto [end, error] = std::to_chars(key, key + sizeof key - 1, type);
    *(error == std::errc() ? end : key) = '\0';
    types.Int(key, count);
  };
  auto unusual = unusualCounts.begin();
  for (; unusual != unusualCounts.end() && unusual->first < 0; ++unusual) writeCount(unusual->first, unusual->second);
  for (int type = 0; type < kCountedTypeLimit; ++type) {
    if (counts[type] > 0) writeCount(type, counts[type]);
  }
  for (; unusual != unusualCounts.end(); ++unusual) writeCount(unusual->first, unusual->second);
}

// The open options screen and the settings it shows.
void AppendOptions(std::string& out) {
  JsonObject options(out);
  options.String("page", optionsScreen.page == OptionsPage::Controls ? "controls" : "options");
  options.Int("row", optionsScreen.row);
  options.Int("capturing", optionsScreen.capturing);
  options.Int("musicVolume", settings.musicVolume);
  options.Int("soundVolume", settings.soundVolume);
  options.Int("fullscreen", settings.fullscreen);
  options.Int("windowScale", settings.windowScale);
  options.Int("fillScaling", settings.fillScaling);
  // keys is destroyed before options when the function returns, so its brace closes first.
  JsonObject keys(options.Key("keys"));
  for (int action = 0; action < BoundAction::Count; ++action) {
    AppendQuoted(keys.Key(kBoundActions[action].settingName), KeyLabelName(settings.keys.label[action]));
  }
}

void WriteTraceLine() {
  if (!traceFile.IsOpen()) return;
  // A scene played inside a stage frame (time over) presents its own frames before the stage frame
  // reads its input; that late read belongs to no new frame and is left out.
  const int frame = PresentedFrameCount();
  if (frame <= lastTracedFrame) return;
  lastTracedFrame = frame;
  std::string line = FormatTraceLine(frame);
  line += '\n';
  traceFile.Write(line);
}

void AppendTraceFields(std::string& out, int frame) {
  // line is destroyed last, closing the outer object. Each nested object sits in its own block so
  // that it closes before the next key is written.
  JsonObject line(out);
  line.Int("frame", frame);
  line.String("screen", ScreenName(currentScreen));
  line.Int("scene", run.scene);
  line.Int("stage", run.stage);
  line.Int("difficulty", run.difficulty);
  line.Int("stageClock", run.stageClock);
  line.Int("clearCountdown", run.clearCountdown);
  line.Int("pauseOpen", run.pauseOpen);
  line.Int("continueOpen", run.continueOpen);
  line.Int("knockoutDelay", run.knockoutDelay);
  line.Int("experience", run.experience);
  line.Int("specialGauge", run.specialGauge);
  line.Int("fireCooldown", run.fireCooldown);
  line.IntArray("partyOrder", run.partyOrder, 3);
  line.Int("leaderSlot", run.leaderSlot);
  int hitPoints[kHeroineCount];
  // heroineTable is indexed from 1, so heroine 1's hit points land at index 0.
  for (int heroine = 1; heroine <= kHeroineCount; ++heroine) hitPoints[heroine - 1] = heroineTable[heroine].hitPoints;
  line.IntArray("hitPoints", hitPoints, kHeroineCount);
  {
    JsonObject body(line.Key("player"));
    body.Double("x", player.x);
    body.Double("y", player.y);
    body.Int("facing", player.facing);
    body.Int("walkCounter", player.walkCounter);
  }
  {
    JsonObject camera(line.Key("camera"));
    camera.Double("x", run.cameraX);
    camera.Double("y", run.cameraY);
  }
  {
    JsonObject pools(line.Key("pools"));
    pools.Int("playerShots", poolCounters[PoolKind::PlayerShot].activeCount);
    pools.Int("enemies", poolCounters[PoolKind::Enemy].activeCount);
    pools.Int("enemyBullets", poolCounters[PoolKind::EnemyBullet].activeCount);
    pools.Int("effects", poolCounters[PoolKind::Effect].activeCount);
    pools.Int("walls", poolCounters[PoolKind::Wall].activeCount);
  }
  // The menu, dialogue, options and botGoal fields appear only in some frames, so readers must
  // treat them as optional.
  if (run.pauseOpen == 1 || run.continueOpen == 1) {
    JsonObject menu(line.Key("menu"));
    menu.Int("depth", menuStack.menuDepth);
    menu.Int("id", CurrentMenuId());
    menu.Int("row", CurrentMenuRow());
  }
  if (currentScreen == Screen::Dialogue) {
    JsonObject box(line.Key("dialogue"));
    box.Int("face", dialogueBox.faceSlot);
    std::string& rows = box.Key("rows");
    rows += '[';
    for (int row = 0; row < kDialogueRowCount; ++row) {
      if (row > 0) rows += ',';
      // Each dialogue row is converted to UTF-8 before it is quoted.
      AppendQuoted(rows, DialogueRowInUtf8(dialogueBox.rows, row));
    }
    rows += ']';
  }
  if (currentScreen == Screen::Options) AppendOptions(line.Key("options"));
  AppendEnemyTypes(line.Key("enemyTypes"));
  line.Int("currentMusic", currentMusic);
  {
    JsonObject buttons(line.Key("padButton"));
    buttons.Int("fire", input.padButton[Button::Fire]);
    buttons.Int("lock", input.padButton[Button::Lock]);
    buttons.Int("special", input.padButton[Button::Special]);
    buttons.Int("switch", input.padButton[Button::Switch]);
    buttons.Int("spare", input.padButton[Button::Spare]);
    buttons.Int("pause", input.padButton[Button::Pause]);
  }
  if (BotIsPlaying()) line.String("botGoal", BotGoal());
}

}  // namespace

std::string FormatTraceLine(int frame) {
  std::string out;
  // The reserve covers a typical line to avoid regrowth; a longer line still grows the string.
  out.reserve(768);
  AppendTraceFields(out, frame);
  return out;
}

bool OpenFrameTrace(const std::string& path, std::string& problem) {
  // Closing first ends and unhooks any earlier trace before the new file opens.
  CloseFrameTrace();
  // Reset so the new trace starts again from the first presented frame.
  lastTracedFrame = 0;
  if (!traceFile.Open(path, "the trace", problem)) return false;
  // The hook is installed only after the file opens.
  SetInputSampledHook(WriteTraceLine);
  return true;
}

bool CloseFrameTrace() {
  // Unhooks first so that sampling stops writing before the file closes.
  SetInputSampledHook(nullptr);
  return traceFile.Close();
}
