// The bot's frame: which screen is showing decides which part of it plays.
#include "bot/bot.h"

#include "app/state/run_state.h"
#include "app/state/screen.h"
#include "bot/bot_fight.h"
#include "bot/bot_menus.h"
#include "bot/bot_state.h"
#include "input/input_state.h"
#include "platform/platform.h"

BotState bot;
BotGround botGround;

namespace {

// Frames with every key let go after the screen or an overlay changes, so that the next press is
// a fresh one whatever the new screen armed.
constexpr int kSettleFrames = 2;

int CurrentContext() {
  int context = currentScreen * 8;
  if (currentScreen == Screen::Stage) context += run.pauseOpen * 2 + run.continueOpen * 4;
  return context;
}

// The practice stage is over (cleared, time over, given up) or, in a whole game, the game is.
bool MissionOver() {
  const bool atTitle = currentScreen == Screen::Title || currentScreen == Screen::Difficulty ||
                       currentScreen == Screen::KeyConfig;
  if (bot.missionStage == 0) return atTitle && bot.gameStarted;
  if (atTitle) return true;
  if (currentScreen == Screen::Stage) return run.stage != bot.missionStage;
  // A story box: the opening still belongs to the stage; the time-over and ending scenes do not.
  return run.scene != SceneId::Stage || run.stageClock >= kStageTimeLimit;
}

void DecideKeys(BotKeys& keys) {
  if (currentScreen == Screen::Stage) bot.gameStarted = true;
  if (MissionOver()) {
    bot.goal = "leave";
    HoldKey(keys, KeyCode::Escape);
    return;
  }
  const int context = CurrentContext();
  if (context != bot.lastScreen) {
    bot.lastScreen = context;
    bot.screenFrames = 0;
    if (currentScreen == Screen::Difficulty) bot.difficultyPresses = 0;
  } else {
    bot.screenFrames += 1;
  }
  if (bot.screenFrames < kSettleFrames) {
    bot.goal = "wait";
    return;
  }
  switch (currentScreen) {
    case Screen::Title: DecideTitle(keys); break;
    case Screen::Difficulty: DecideDifficultySelect(keys); break;
    case Screen::KeyConfig: DecideKeyConfig(keys); break;
    case Screen::Dialogue: DecideDialogue(keys); break;
    case Screen::Stage:
      if (run.pauseOpen == 1) {
        DecidePauseMenu(keys);
      } else if (run.continueOpen == 1) {
        DecideContinuePrompt(keys);
      } else {
        DecideStagePlay(keys);
      }
      break;
    default: break;
  }
}

void GiveBotInput(PhysicalInput& held) {
  BotKeys keys;
  DecideKeys(keys);
  bot.previousKeys = keys;
  held = keys.held;
}

}  // namespace

void StartBot(unsigned int seed, int stage, int difficulty) {
  bot = BotState{};
  bot.playing = true;
  SeedBotRandom(bot.random, seed);
  bot.missionStage = stage;
  bot.missionDifficulty = difficulty >= 1 && difficulty <= 3 ? difficulty : 1;
  bot.goal = "wait";
  SetPhysicalInputSource(GiveBotInput);
}

void StopBot() {
  SetPhysicalInputSource(nullptr);
  bot.playing = false;
}

bool BotIsPlaying() { return bot.playing; }

const char* BotGoal() { return bot.goal; }
