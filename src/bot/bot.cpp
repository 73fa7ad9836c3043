// The bot's frame: which screen is showing decides which part of it plays.
#include "bot/bot.h"

#include "app/state/run_state.h"
#include "app/state/screen.h"
#include "bot/bot_fight.h"
#include "bot/bot_knowledge.h"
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
  // Away from play every key is a press on a menu: the human waits to see a press take effect
  // before the next, as one does.
  const bool playing = currentScreen == Screen::Stage && run.pauseOpen == 0 && run.continueOpen == 0;
  if (!playing && AnyKeyInFlight(bot.hands)) {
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
  if (bot.profile == BotProfile::Expert) {
    held = keys.held;
    return;
  }
  // The human's hands press what it decided a reaction time ago.
  bot.frame += 1;
  QueueDecision(bot.hands, keys, bot.frame);
  held = PressDue(bot.hands, bot.frame).held;
  DriftReaction(bot.hands, bot.random);
}

}  // namespace

void StartBot(unsigned int seed, int stage, int difficulty, BotProfile profile) {
  bot = BotState{};
  bot.playing = true;
  bot.profile = profile;
  SeedBotRandom(bot.random, seed);
  ForgetKnowledge();
  if (profile == BotProfile::Human) StartReaction(bot.hands, bot.random);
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
