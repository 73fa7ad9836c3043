// The head-up display of a stage: the leader's face, hit-point bar and special gauge, the stage
// clock, the two banners that announce a destroyed hive or lock, and the stage-clear picture.
// Everything is drawn in screen coordinates.
#pragma once

// After the world sprites: the leader panel and the clock.
void DrawHud();
// The leader's face, her hit-point bar and the special gauge, top left.
void DrawLeaderPanel();
// A number of at most three digits at the top centre, without leading zeros; 0 draws one zero.
void DrawClockDigits(int value, int firstDigitSlot);
// After DrawHud: draws and advances the running banner, then the clear picture while the stage
// counts down after its clear.
void DrawHudBanners();

// What the panel and clock show, worked out apart from the drawing.

// Width of the hit-point bar fill: one pixel per hit point, 0..100.
int HitPointBarWidth(int hitPoints);
// Height of the gauge column: one pixel per 20 gauge points, 0..50.
int GaugeFillHeight(int gauge);
// The gauge tile: the alternate one flashes in two-frame steps while Special is held with gauge left.
int GaugeFillSlot(int gauge, int specialHeld, int cycle300);
// Whole seconds left on the stage clock: 180 at the start, 1 in the last second.
int ClockSeconds(int stageClock);

struct ClockDigit {
  int x;
  int digit;
};
// The digits DrawClockDigits draws, left to right; returns how many (1..3).
int ClockDigitsOf(int value, ClockDigit (&digits)[3]);

// One frame of a banner: where it is and how strongly it is blended (255 and opaque while it rests).
struct BannerFrame {
  int x;
  bool blended;
  int strength;
};

// Banner one announces a destroyed hive, banner two a destroyed lock.
struct BannerMotion {
  int slot;
  int fadeStep;      // blend strength gained per frame sliding in, lost sliding out
  int lastSlideIn;   // the frames after it the banner rests
  int lastHold;      // the frames after it the banner leaves
  int lastFrame;     // the timer then returns to idle
};

constexpr BannerMotion kBannerOne = {312, 7, 34, 64, 99};
constexpr BannerMotion kBannerTwo = {311, 6, 41, 71, 113};

// The banner at timer value t (1..lastFrame).
BannerFrame BannerFrameAt(const BannerMotion& banner, int timer);
// The timer after a drawn frame: one more, or 0 once the banner has run its course (or is idle).
int NextBannerTimer(const BannerMotion& banner, int timer);
