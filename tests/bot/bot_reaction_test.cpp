// The human profile's hands: what is held in a frame is the decision made a reaction time before,
// in the order the decisions were made, whatever the reaction time does meanwhile.
#include "bot/bot_reaction.h"

#include <gtest/gtest.h>

#include <vector>

#include "bot/bot_profile.h"
#include "input/input_state.h"

namespace {

BotKeys Keys(std::vector<int> codes) {
  BotKeys keys;
  for (const int code : codes) HoldKey(keys, code);
  return keys;
}

// The decision of frame n holds only the key codes[n % size]; returns, frame by frame, the
// frame whose decision is held (0 for nothing yet), with the reaction time set per frame.
std::vector<int> HeldDecisions(const std::vector<int>& delays) {
  ReactionQueue queue;
  queue.delay = delays.front();
  std::vector<int> held;
  for (int frame = 1; frame <= static_cast<int>(delays.size()); ++frame) {
    queue.delay = delays[frame - 1];
    // Key code = the frame it was decided in, so what is held says when it was decided.
    QueueDecision(queue, Keys({frame}), frame);
    const BotKeys& pressed = PressDue(queue, frame);
    held.push_back(pressed.held.keyCount == 0 ? 0 : pressed.held.keyCodes[0]);
  }
  return held;
}

TEST(BotReactionTest, EachDecisionIsHeldOnceItsReactionTimeHasPassed) {
  const std::vector<int> held = HeldDecisions(std::vector<int>(30, 13));
  for (int frame = 1; frame <= 30; ++frame) {
    EXPECT_EQ(held[frame - 1], frame > 13 ? frame - 13 : 0) << "frame " << frame;
  }
}

TEST(BotReactionTest, AReactionTimeThatMovesKeepsTheDecisionsInOrder) {
  struct Case {
    const char* name;
    std::vector<int> delays;
    std::vector<int> held;  // from frame 1
  };
  const std::vector<Case> cases = {
      // Slower by a frame: the decision in hand is held one frame more.
      {"slower", {2, 2, 2, 3, 3, 3}, {0, 0, 1, 2, 3, 3}},
      // Quicker by a frame: two come due together and the later one is held.
      {"quicker", {3, 3, 3, 2, 2, 2}, {0, 0, 0, 1, 2, 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(HeldDecisions(c.delays), c.held) << c.name;
}

TEST(BotReactionTest, KeysInFlightAreThoseDecidedAndNotYetPressed) {
  ReactionQueue queue;
  queue.delay = 3;
  QueueDecision(queue, Keys({KeyCode::Right, KeyCode::Z}), 1);
  QueueDecision(queue, Keys({KeyCode::Right, KeyCode::Down}), 2);
  QueueDecision(queue, Keys({}), 3);
  PressDue(queue, 3);
  EXPECT_FALSE(KeyInFlight(queue, KeyCode::Space));
  EXPECT_TRUE(KeyInFlight(queue, KeyCode::Z));
  EXPECT_TRUE(AnyKeyInFlight(queue));
  // Two steps right and one down on their way.
  Move steps = StepsInFlight(queue);
  EXPECT_EQ(steps.x, 2);
  EXPECT_EQ(steps.y, 1);

  PressDue(queue, 4);  // the first is pressed: still counted, as held now
  EXPECT_FALSE(KeyInFlight(queue, KeyCode::Z));
  steps = StepsInFlight(queue);
  EXPECT_EQ(steps.x, 2);
  PressDue(queue, 6);
  EXPECT_FALSE(AnyKeyInFlight(queue));
  steps = StepsInFlight(queue);
  EXPECT_EQ(steps.x, 0);
  EXPECT_EQ(steps.y, 0);
}

TEST(BotReactionTest, TheReactionTimeStartsAndWandersWithinItsBounds) {
  BotRandom random;
  SeedBotRandom(random, 7);
  ReactionQueue queue;
  bool sawEachBound[2] = {false, false};
  for (int run = 0; run < 50; ++run) {
    StartReaction(queue, random);
    for (int frame = 0; frame < 2000; ++frame) {
      ASSERT_GE(queue.delay, human::kFewestReactionFrames);
      ASSERT_LE(queue.delay, human::kMostReactionFrames);
      sawEachBound[0] = sawEachBound[0] || queue.delay == human::kFewestReactionFrames;
      sawEachBound[1] = sawEachBound[1] || queue.delay == human::kMostReactionFrames;
      const int before = queue.delay;
      DriftReaction(queue, random);
      ASSERT_LE(std::abs(queue.delay - before), 1);
    }
  }
  EXPECT_TRUE(sawEachBound[0] && sawEachBound[1]);
}

}  // namespace
