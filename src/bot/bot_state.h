// The bot's memory between frames: its mission, its random numbers, the keys it held last, what it
// remembers of the stage and what it is doing now. One global record, like the game's own.
#pragma once

#include "bot/bot_keys.h"
#include "bot/bot_profile.h"
#include "bot/bot_random.h"
#include "bot/bot_reaction.h"
#include "bot/route_grid.h"

struct BotState {
  bool playing = false;
  BotProfile profile = BotProfile::Expert;
  BotRandom random;
  int missionStage = 0;  // 0: a whole game from the title; 1..7: that stage only, then quit
  int missionDifficulty = 1;
  const char* goal = "";  // what it is doing this frame, for the frame trace

  BotKeys previousKeys;  // held in the last frame
  int lastScreen = -1;
  int screenFrames = 0;       // frames since the screen last changed
  int difficultyPresses = 0;  // Down presses made on the difficulty select
  bool gameStarted = false;   // a stage has been seen: back at the title, the game is over
  int continuesTaken = 0;     // in the current stage
  int continueStage = 0;      // the stage those continues belong to
  bool promptSeen = false;    // the continue prompt was up; play again means a continue was taken

  // Stage memory (the grid itself is in botGround).
  int gridStructureCount = -1; // solid objects standing when the grid was built
  int gridStage = 0;
  int planAge = 1 << 20;       // frames since the distances were last computed
  int targetSlot = -1;         // the enemy slot walked to and shot at
  int targetType = 0;
  const char* targetGoal = "explore";
  int lastStageClock = 0;
  double lastX = 0.0;
  double lastY = 0.0;
  int stuckFrames = 0;
  int wanderFrames = 0;  // frames left of a random walk that frees her from a corner
  int wanderDirection = 0;
  int approachTarget = -1;            // the target the closest approach below belongs to
  int closestApproach = kUnreachable; // fewest route steps to it reached so far
  int framesWithoutProgress = 0;      // frames walking without coming closer than that
  int turnFrames = 0;    // frames spent turning toward the aim without it taking
  int lastMoveX = 0;     // the move asked in the last frame (-1, 0, 1 per axis)
  int lastMoveY = 0;
  bool specialBurst = false;  // spending the special gauge
  bool wantsOrderChange = false;
  int framesSincePause = 0;

  // The human profile only.
  ReactionQueue hands;  // decisions on their way to the keys
  int frame = 0;        // frames played, for the hands' timing
  int moveHoldLeft = 0; // frames the step below is still held
  Move heldMove;
  bool heldLock = false;
  int turnedFacing = 0;  // the facing it last turned to, taken as done for turnShowsIn frames
  int turnShowsIn = 0;
  Vector aimError;      // how far off it judges the point it aims at
};

extern BotState bot;

// The bot's picture of the ground; large, so kept apart from the record above.
struct BotGround {
  RouteGrid grid;
  RouteField toTarget;  // walking distance of every cell to a firing spot on the target
  RouteRegion reachable;  // the cells she can reach, once a search has run to its end
  BoxSearchMemory approaches;  // the last search for the cells beside the objects
};

extern BotGround botGround;
