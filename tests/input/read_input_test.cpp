#include <gtest/gtest.h>

#include "input/input_state.h"
#include "support/headless_platform.h"

namespace {

class ReadInputTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    HeadlessPlatformTest::SetUp();
    ResetInput();
  }

  // Presents the next frame and samples it, as every scene does.
  void NextFrame() {
    PresentFrame();
    ReadInput();
  }
};

TEST_F(ReadInputTest, ResetRestoresDefaultsAndClearsEverything) {
  input.held[Button::Fire] = 1;
  input.latch[Button::Down] = 1;
  input.padButton[Button::Pause] = 13;
  ResetInput();
  for (int button = 0; button < Button::Count; ++button) {
    EXPECT_EQ(input.held[button], 0);
    EXPECT_EQ(input.latch[button], 0);
  }
  const int defaults[] = {5, 6, 7, 7, 7, 8};
  for (int button = 0; button < Button::ConfigurableCount; ++button) EXPECT_EQ(input.padButton[button], defaults[button]);
}

TEST_F(ReadInputTest, KeysAndPadButtonsReadAsTheirLogicalButtons) {
  RestartWithScript(
      "1 z x c a s space esc up down left right\n"
      "2 pad1 pad2 pad4\n"
      "3 pad3\n"
      "4 pad-up pad-down pad-left pad-right pad1 pad2 pad3 pad4 pad5 pad6 pad7 pad8 pad9 pad10 pad11 pad12\n"
      "5 z pad1\n");
  ResetInput();
  struct Expected {
    int held[Button::Count];  // Fire Lock Special Switch Spare Pause Escape Up Down Left Right
  };
  const Expected frames[] = {
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {{1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
      // With the defaults the third pad button holds Special, Switch and Spare together.
      {{0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
      // Escape has no pad source.
      {{1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1}},
      // A key and its pad button at once read as one held button.
      {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (int frame = 0; frame < 5; ++frame) {
    NextFrame();
    for (int button = 0; button < Button::Count; ++button) {
      EXPECT_EQ(input.held[button], frames[frame].held[button]) << "frame " << frame + 1 << " button " << button;
    }
  }
}

TEST_F(ReadInputTest, ReassignedPadButtonsFollowTheirNumbers) {
  RestartWithScript("1 pad16\n2 pad3\n");
  ResetInput();
  input.padButton[Button::Pause] = 20;  // the sixteenth pad button
  NextFrame();
  EXPECT_EQ(input.held[Button::Pause], 1);
  EXPECT_EQ(input.held[Button::Fire], 0);
  input.padButton[Button::Special] = 5;
  NextFrame();
  EXPECT_EQ(input.held[Button::Special], 0);
  EXPECT_EQ(input.held[Button::Switch], 1);
}

TEST_F(ReadInputTest, PadNumbersOnlyADamagedSaveCouldHoldNeverReadAsHeld) {
  RestartWithScript("1 pad1 pad2 pad3 pad4 pad5 pad6 pad7 pad8 pad9 pad10 pad11 pad12 pad13 pad14 pad15 pad16 pad-up\n");
  ResetInput();
  const int damaged[] = {0, -1, -2147483647 - 1, 33, 2147483647, 1};
  for (int button = 0; button < Button::ConfigurableCount; ++button) input.padButton[button] = damaged[button];
  NextFrame();
  for (int button = Button::Fire; button <= Button::Spare; ++button) EXPECT_EQ(input.held[button], 0) << button;
  // Number 1 is the pad's "down" bit, which is not held here.
  EXPECT_EQ(input.held[Button::Pause], 0);
}

TEST_F(ReadInputTest, ReadingNeverTouchesLatchesOrPadButtons) {
  RestartWithScript("1 z\n3\n");
  ResetInput();
  input.latch[Button::Lock] = 1;
  input.padButton[Button::Fire] = 9;
  NextFrame();
  EXPECT_EQ(input.latch[Button::Lock], 1);
  EXPECT_EQ(input.latch[Button::Fire], 0);
  EXPECT_EQ(input.padButton[Button::Fire], 9);
}

TEST_F(ReadInputTest, TheLatchProtocolActsOncePerPress) {
  // Fire held for frames 1-3, released on 4, pressed again on 5-6.
  RestartWithScript("1 z\n4\n5 z\n7\n");
  ResetInput();
  int actions = 0;
  std::vector<int> actedOn;
  for (int frame = 1; frame <= 7; ++frame) {
    NextFrame();
    if (TakePress(Button::Fire)) {
      ++actions;
      actedOn.push_back(frame);
    }
  }
  EXPECT_EQ(actions, 2);
  EXPECT_EQ(actedOn, (std::vector<int>{1, 5}));
}

TEST_F(ReadInputTest, ALatchArmedByAMenuSwallowsAPressStillHeld) {
  RestartWithScript("1 down\n3\n4 down\n");
  ResetInput();
  NextFrame();
  input.latch[Button::Down] = 1;  // a menu opened while Down was held
  int moves = 0;
  for (int frame = 2; frame <= 5; ++frame) {
    NextFrame();
    if (TakePress(Button::Down)) ++moves;
  }
  EXPECT_EQ(moves, 1);  // only the fresh press on frame 4
}

}  // namespace
