/*
 * Delays the human profile's key decisions through a fixed ring of 32 entries. QueueDecision
 * stamps each decision with the current delay. PressDue, run each frame, pops every decision that
 * has come due and keeps the last as the held keys. The in-flight queries scan what still waits.
 * StartReaction must run first to empty the ring and draw a delay, which DriftReaction then
 * nudges.
 */
#include "bot/bot_reaction.h"

#include "bot/bot_profile.h"
#include "input/input_state.h"

namespace {

// Wraps around the ring: with first at 30, index 3 gives (30 + 3) % 32 = slot 1.
int Slot(const ReactionQueue& queue, int index) { return (queue.first + index) % kReactionQueueSize; }

Move ArrowsOf(const BotKeys& keys) {
  Move move;
  if (HoldsKey(keys, KeyCode::Right)) move.x += 1;
  if (HoldsKey(keys, KeyCode::Left)) move.x -= 1;
  if (HoldsKey(keys, KeyCode::Down)) move.y += 1;
  if (HoldsKey(keys, KeyCode::Up)) move.y -= 1;
  return move;
}

}  // namespace

void StartReaction(ReactionQueue& queue, BotRandom& random) {
  queue = ReactionQueue{};
  // The draw covers 15 - 12 + 1 = 4 values, so the delay starts anywhere from 12 to 15 frames.
  queue.delay = human::kFewestReactionFrames +
                BotRandomBelow(random, human::kMostReactionFrames - human::kFewestReactionFrames + 1);
}

void DriftReaction(ReactionQueue& queue, BotRandom& random) {
  // Changes only on one call in 30, and only by one frame.
  if (BotRandomBelow(random, human::kReactionDriftFrames) != 0) return;
  const int change = BotRandomBelow(random, 2) == 0 ? -1 : 1;
  const int delay = queue.delay + change;
  // A step past a bound is dropped rather than turned back, so at 15 a +1 leaves the delay at 15.
  if (delay >= human::kFewestReactionFrames && delay <= human::kMostReactionFrames) queue.delay = delay;
}

void QueueDecision(ReactionQueue& queue, const BotKeys& keys, int frame) {
  // Reaction times stay far below the queue's length; should one not, the oldest is pressed early.
  if (queue.count == kReactionQueueSize) {
    queue.pressed = queue.decided[queue.first];
    queue.first = Slot(queue, 1);
    queue.count -= 1;
  }
  const int slot = Slot(queue, queue.count);
  queue.decided[slot] = keys;
  queue.dueFrame[slot] = frame + queue.delay;
  queue.count += 1;
}

const BotKeys& PressDue(ReactionQueue& queue, int frame) {
  // Several decisions can fall due in one frame; each overwrites pressed, so only the newest is
  // held.
  while (queue.count > 0 && queue.dueFrame[queue.first] <= frame) {
    queue.pressed = queue.decided[queue.first];
    queue.first = Slot(queue, 1);
    queue.count -= 1;
  }
  return queue.pressed;
}

bool KeyInFlight(const ReactionQueue& queue, int keyCode) {
  for (int index = 0; index < queue.count; ++index) {
    if (HoldsKey(queue.decided[Slot(queue, index)], keyCode)) return true;
  }
  return false;
}

bool AnyKeyInFlight(const ReactionQueue& queue) {
  for (int index = 0; index < queue.count; ++index) {
    if (queue.decided[Slot(queue, index)].held.keyCount > 0) return true;
  }
  return false;
}

Move StepsInFlight(const ReactionQueue& queue) {
  // Counts the keys held now as well as the queued ones, so a step already being pressed is not
  // left out.
  Move steps = ArrowsOf(queue.pressed);
  for (int index = 0; index < queue.count; ++index) {
    const Move move = ArrowsOf(queue.decided[Slot(queue, index)]);
    steps.x += move.x;
    steps.y += move.y;
  }
  return steps;
}
