// The human profile's hands. Each frame's decision is queued and pressed once its reaction time has
// passed, so the keys held in a frame answer what the screen showed that long before. Only the
// human plays through here; the expert presses what it decides in the same frame.
#pragma once

#include "bot/bot_keys.h"
#include "bot/bot_moves.h"
#include "bot/bot_random.h"

constexpr int kReactionQueueSize = 32;

struct ReactionQueue {
  BotKeys decided[kReactionQueueSize];  // decisions not pressed yet, oldest first, from `first` on
  int dueFrame[kReactionQueueSize] = {};
  int first = 0;
  int count = 0;
  BotKeys pressed;  // what the hands hold now
  int delay = 0;    // frames from a decision to its press
};

// An empty queue and a first reaction time, drawn within the profile's bounds.
void StartReaction(ReactionQueue& queue, BotRandom& random);

// Now and then the reaction time moves by a frame, staying within its bounds. A frame at a time,
// so that no decision is pressed before one made earlier.
void DriftReaction(ReactionQueue& queue, BotRandom& random);

// Queues the decision made in `frame`, to be pressed in frame + the reaction time.
void QueueDecision(ReactionQueue& queue, const BotKeys& keys, int frame);

// The keys to hold in `frame`: the latest decision whose time has come, else what was held.
const BotKeys& PressDue(ReactionQueue& queue, int frame);

// Whether a decision not yet pressed holds the key, or any key.
bool KeyInFlight(const ReactionQueue& queue, int keyCode);
bool AnyKeyInFlight(const ReactionQueue& queue);

// The steps still to come from what is held now and what is decided but not pressed: the arrows of
// each, added up per axis. A person knows where her own hands are taking her.
Move StepsInFlight(const ReactionQueue& queue);
