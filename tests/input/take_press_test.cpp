// The latch protocol every press-edge consumer follows: one action per press.
#include <gtest/gtest.h>

#include "input/input_state.h"

namespace {

TEST(TakePressTest, APressActsOnceAndAReleaseRearmsIt) {
  struct Step {
    int held;
    int latchBefore;
    bool acts;
    int latchAfter;
  };
  constexpr Step kSteps[] = {
      {0, 0, false, 0},  // nothing held
      {1, 0, true, 1},   // the press starts: it acts and sets the latch
      {1, 1, false, 1},  // held on: nothing more
      {0, 1, false, 0},  // released: the latch clears
      {1, 0, true, 1},   // a new press acts again
      {1, 1, false, 1},  // a latch armed by a menu: the held press does not act
      {0, 1, false, 0},
  };
  ResetInput();
  for (const Step& step : kSteps) {
    input.held[Button::Down] = step.held;
    input.latch[Button::Down] = step.latchBefore;
    EXPECT_EQ(TakePress(Button::Down), step.acts) << "held " << step.held << ", latch " << step.latchBefore;
    EXPECT_EQ(input.latch[Button::Down], step.latchAfter);
  }
  ResetInput();
}

}  // namespace
