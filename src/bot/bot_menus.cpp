#include "bot/bot_menus.h"

#include "app/state/menu_stack.h"
#include "app/state/run_state.h"
#include "bot/bot_knowledge.h"
#include "bot/bot_state.h"
#include "input/input_state.h"
#include "player/heroine_table.h"
#include "player/party_order.h"

namespace {

// After this many continues in one stage the bot gives up, so that every run ends.
constexpr int kContinueLimit = 3;
constexpr int kOrderMenuRows = 8;

void TapToward(BotKeys& keys, int row, int wantedRow) {
  if (row < wantedRow) {
    TapKey(keys, bot.previousKeys, KeyCode::Down);
  } else {
    TapKey(keys, bot.previousKeys, KeyCode::Up);
  }
}

// The three living heroines with the most hit points (as the bot knows them) (the lower id first on a tie), arranged so
// that the healthiest stands in the leader's entry. False when fewer than three are standing.
bool ChooseNewOrder(int order[3]) {
  int chosen[3] = {0, 0, 0};
  for (int entry = 0; entry < 3; ++entry) {
    for (int heroine = 1; heroine <= kHeroineCount; ++heroine) {
      if (KnownHitPoints(heroine) <= 0) continue;
      bool taken = false;
      for (int earlier = 0; earlier < entry; ++earlier) taken = taken || chosen[earlier] == heroine;
      if (taken) continue;
      if (chosen[entry] == 0 || KnownHitPoints(heroine) > KnownHitPoints(chosen[entry])) {
        chosen[entry] = heroine;
      }
    }
    if (chosen[entry] == 0) return false;
  }
  const int leaderEntry = run.leaderSlot >= 1 && run.leaderSlot <= 3 ? run.leaderSlot - 1 : 0;
  order[leaderEntry] = chosen[0];
  int next = 1;
  for (int entry = 0; entry < 3; ++entry) {
    if (entry != leaderEntry) order[entry] = chosen[next++];
  }
  return true;
}

void DecideOrderMenu(BotKeys& keys) {
  if (pickCount >= 4) {
    bot.goal = "order chosen";
    if (!HoldsKey(bot.previousKeys, KeyCode::Z)) {
      HoldKey(keys, KeyCode::Z);
      bot.wantsOrderChange = false;
    }
    return;
  }
  int order[3];
  if (!ChooseNewOrder(order)) {
    // Not enough heroines standing: take the picks back and leave.
    bot.goal = "order menu back";
    bot.wantsOrderChange = false;
    TapKey(keys, bot.previousKeys, KeyCode::X);
    return;
  }
  bot.goal = "order menu";
  const int wanted = order[pickCount - 1];
  const int row = CurrentMenuRow();
  if (row == wanted) {
    TapKey(keys, bot.previousKeys, KeyCode::Z);
    return;
  }
  // A row outside the eight (an Up in the frame the menu opened leaves it below the first, and Up
  // goes on below from there) comes back with Down.
  if (row < 1 || row > kOrderMenuRows) {
    TapKey(keys, bot.previousKeys, KeyCode::Down);
    return;
  }
  // The shorter way round the eight rows.
  const int downSteps = (wanted - row + kOrderMenuRows) % kOrderMenuRows;
  TapKey(keys, bot.previousKeys, downSteps <= kOrderMenuRows / 2 ? KeyCode::Down : KeyCode::Up);
}

}  // namespace

void DecideTitle(BotKeys& keys) {
  // The press-start page, then "ARCADE MODE", the first row of the main menu.
  bot.goal = "title";
  TapKey(keys, bot.previousKeys, KeyCode::Z);
}

void DecideDifficultySelect(BotKeys& keys) {
  bot.goal = "difficulty";
  if (HoldsKey(bot.previousKeys, KeyCode::Down) || HoldsKey(bot.previousKeys, KeyCode::Z)) return;
  if (bot.difficultyPresses < bot.missionDifficulty - 1) {
    HoldKey(keys, KeyCode::Down);
    bot.difficultyPresses += 1;
  } else {
    HoldKey(keys, KeyCode::Z);
  }
}

void DecideKeyConfig(BotKeys& keys) {
  bot.goal = "key config back";
  TapKey(keys, bot.previousKeys, KeyCode::X);
}

void DecideDialogue(BotKeys& keys) {
  bot.goal = "story";
  TapKey(keys, bot.previousKeys, KeyCode::Z);
}

void DecidePauseMenu(BotKeys& keys) {
  const int menu = CurrentMenuId();
  if (menu == MenuId::OrderMenu) {
    LookAtOrderMenu();
    if (bot.wantsOrderChange) {
      DecideOrderMenu(keys);
    } else {
      bot.goal = "close menu";
      TapKey(keys, bot.previousKeys, KeyCode::Space);
    }
    return;
  }
  if (menu == MenuId::EndGameMenu) {
    bot.goal = "end game no";
    TapKey(keys, bot.previousKeys, KeyCode::X);
    return;
  }
  if (bot.wantsOrderChange) {
    bot.goal = "change order";
    if (CurrentMenuRow() != 1) {
      TapToward(keys, CurrentMenuRow(), 1);
    } else {
      TapKey(keys, bot.previousKeys, KeyCode::Z);
    }
    return;
  }
  bot.goal = "close menu";
  TapKey(keys, bot.previousKeys, KeyCode::Space);
}

void DecideContinuePrompt(BotKeys& keys) {
  if (bot.continueStage != run.stage) {
    bot.continueStage = run.stage;
    bot.continuesTaken = 0;
  }
  bot.promptSeen = true;
  const bool goOn = bot.continuesTaken < kContinueLimit;
  bot.goal = goOn ? "continue" : "give up";
  const int wantedRow = goOn ? 1 : 2;
  if (CurrentMenuRow() != wantedRow) {
    TapToward(keys, CurrentMenuRow(), wantedRow);
  } else {
    TapKey(keys, bot.previousKeys, KeyCode::Z);
  }
}

bool OrderChangeHelps() {
  constexpr int kLowHitPoints = 30;
  constexpr int kHealthyHitPoints = 60;
  for (int entry = 0; entry < 3; ++entry) {
    if (KnownHitPoints(run.partyOrder[entry]) > kLowHitPoints) return false;
  }
  int order[3];
  if (!ChooseNewOrder(order)) return false;
  return KnownHitPoints(order[run.leaderSlot - 1]) >= kHealthyHitPoints;
}
