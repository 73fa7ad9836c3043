/*
 * Draws a stage's head-up display in screen coordinates: the leader panel, the clock, two sliding
 * banners and the clear picture. Small pure functions work out bar width, gauge height and tile,
 * clock digits and each banner frame, and the drawing functions below call them. DrawHud sets
 * run.worldView to 0 while it draws and to 1 afterwards. Each banner's timer lives in run; 0 means
 * idle, and DrawBanner advances it once per drawn frame.
 */
#include "ui/hud.h"

#include <algorithm>

#include "app/state/run_state.h"
#include "assets/draw_slot.h"
#include "assets/image_table.h"
#include "input/input_state.h"
#include "platform/platform.h"
#include "player/heroine_table.h"
#include "player/party_order.h"

namespace {

constexpr int kFullHitPoints = 100;
// With 20 points per pixel, the 50-pixel column is full at 1000 gauge points; anything above that
// is clamped.
constexpr int kGaugePointsPerPixel = 20;
constexpr int kFullGaugeHeight = 50;
constexpr int kFramesPerSecond = 60;
constexpr int kStageSeconds = 180;

constexpr int kHitPointBarFrameSlot = 18;
constexpr int kHitPointBarSlot = 12;
constexpr int kGaugeFrameSlot = 16;
constexpr int kGaugeTileSlot = 17;
constexpr int kGaugeFlashTileSlot = 21;
constexpr int kFirstClockDigitSlot = 70;
constexpr int kClearPictureSlot = 313;

constexpr int kGaugeBottom = 63;
constexpr int kBannerY = 208;
constexpr int kBannerStartX = 640;
constexpr int kBannerSpeed = 15;

struct ClockPlace {
  int divisor;
  int x;
};
// Hundreds, tens and ones sit 32 pixels apart.
constexpr ClockPlace kClockPlaces[] = {{100, 272}, {10, 304}, {1, 336}};
constexpr int kClockY = 8;

// A timer outside 1..lastFrame is reset to 0 and nothing is drawn, so any stray value falls back
// to idle.
void DrawBanner(const BannerMotion& banner, int& timer) {
  if (timer < 1 || timer > banner.lastFrame) {
    timer = 0;
    return;
  }
  const BannerFrame frame = BannerFrameAt(banner, timer);
  if (frame.blended) SetBlendMode(1, frame.strength);
  DrawSlot(frame.x, kBannerY, banner.slot);
  // The blend is reset to opaque so later draws are not faded.
  if (frame.blended) SetBlendMode(0, 255);
  timer = NextBannerTimer(banner, timer);
}

}  // namespace

int HitPointBarWidth(int hitPoints) { return std::clamp(hitPoints, 0, kFullHitPoints); }

int GaugeFillHeight(int gauge) { return std::clamp(gauge / kGaugePointsPerPixel, 0, kFullGaugeHeight); }

int GaugeFillSlot(int gauge, int specialHeld, int cycle300) {
  // Flashes on cycle300 values 0 and 1 modulo 4, so the tile alternates every two frames.
  const bool flashFrame = cycle300 % 4 == 0 || cycle300 % 4 == 1;
  return specialHeld == 1 && gauge >= 1 && flashFrame ? kGaugeFlashTileSlot : kGaugeTileSlot;
}

// A stageClock of 0 or 59 gives 180, 60 gives 179, and 10799 gives 1.
int ClockSeconds(int stageClock) { return kStageSeconds - stageClock / kFramesPerSecond; }

int ClockDigitsOf(int value, ClockDigit (&digits)[3]) {
  // Three digits is all the clock has room for.
  value = std::clamp(value, 0, 999);
  // Zero needs this case: the loop would skip every digit as a leading zero and return no digits.
  if (value == 0) {
    digits[0] = {kClockPlaces[2].x, 0};
    return 1;
  }
  int count = 0;
  for (const ClockPlace& place : kClockPlaces) {
    const int digit = value / place.divisor;
    value %= place.divisor;
    // Once a digit has been drawn, later zeros are kept: 105 gives 1 at 272, 0 at 304 and 5 at
    // 336, while 7 gives a single digit at 336.
    if (digit == 0 && count == 0) continue;  // leading zeros are not drawn
    digits[count++] = {place.x, digit};
  }
  return count;
}

BannerFrame BannerFrameAt(const BannerMotion& banner, int timer) {
  // For banner one, restX is 640 - 15*35 = 115. At timer 1 it is at x 625 with strength 7, at 34
  // it is at x 130 with strength 238, and from 35 to 64 it rests at 115. At 99 it is at x 115 -
  // 15*34 = -395 with strength 17.
  const int restX = kBannerStartX - kBannerSpeed * (banner.lastSlideIn + 1);
  if (timer <= banner.lastSlideIn) return {kBannerStartX - kBannerSpeed * timer, true, banner.fadeStep * timer};
  if (timer <= banner.lastHold) return {restX, false, 255};
  const int leaving = timer - (banner.lastHold + 1);
  return {restX - kBannerSpeed * leaving, true, 255 - banner.fadeStep * leaving};
}

int NextBannerTimer(const BannerMotion& banner, int timer) {
  // Returning 0 at lastFrame leaves the banner idle from the next frame.
  if (timer < 1 || timer >= banner.lastFrame) return 0;
  return timer + 1;
}

void DrawClockDigits(int value, int firstDigitSlot) {
  ClockDigit digits[3];
  const int count = ClockDigitsOf(value, digits);
  for (int index = 0; index < count; ++index) DrawSlot(digits[index].x, kClockY, firstDigitSlot + digits[index].digit);
}

void DrawLeaderPanel() {
  const HeroineRow& leader = heroineTable[ActiveHeroine()];
  DrawSlot(10, 10, leader.faceSlot);
  DrawSlot(10, 84, kHitPointBarFrameSlot);
  const int barWidth = HitPointBarWidth(leader.hitPoints);
  // With zero width the draw is skipped.
  if (barWidth > 0) DrawImageRect(26, 92, 0, 0, barWidth, 16, ImageSlot(kHitPointBarSlot), 1, 0);
  DrawSlot(90, 10, kGaugeFrameSlot);
  const int height = GaugeFillHeight(run.specialGauge);
  if (height > 0) {
    const int tile = GaugeFillSlot(run.specialGauge, input.held[Button::Special], run.cycle300);
    DrawSlotStretched(98, kGaugeBottom - height, 16, height, 1, tile);
  }
}

void DrawHud() {
  // The HUD is drawn with world view off and turned back on after, rather than restoring the
  // earlier value.
  run.worldView = 0;
  DrawLeaderPanel();
  DrawClockDigits(ClockSeconds(run.stageClock), kFirstClockDigitSlot);
  run.worldView = 1;
}

void DrawHudBanners() {
  DrawBanner(kBannerOne, run.bannerOneTimer);
  DrawBanner(kBannerTwo, run.bannerTwoTimer);
  if (run.clearCountdown >= 1) DrawSlot(144, kBannerY, kClearPictureSlot);
}
