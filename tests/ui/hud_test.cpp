// The head-up display: what the bar, gauge, clock and banners show, worked out and drawn.
#include <gtest/gtest.h>

#include "assets/draw_slot.h"
#include "player/roster.h"
#include "ui/hud.h"
#include "ui_fixture.h"

namespace {

// The width is the hit points clamped to 0..100: negative values give 0 and 250 gives 100.
TEST(HudValuesTest, TheBarIsCutToTheHitPoints) {
  const struct {
    int hitPoints;
    int width;
  } cases[] = {{-20, 0}, {0, 0}, {1, 1}, {57, 57}, {100, 100}, {250, 100}};
  for (const auto& test : cases) EXPECT_EQ(HitPointBarWidth(test.hitPoints), test.width) << test.hitPoints;
}

// The height is gauge / 20 clamped to 0..50: 19 gives 0, 999 gives 49 and 1400 stays at 50.
TEST(HudValuesTest, TheGaugeColumnGrowsAPixelPerTwentyPoints) {
  const struct {
    int gauge;
    int height;
  } cases[] = {{-35, 0}, {0, 0}, {19, 0}, {20, 1}, {999, 49}, {1000, 50}, {1400, 50}};
  for (const auto& test : cases) EXPECT_EQ(GaugeFillHeight(test.gauge), test.height) << test.gauge;
}

// Slot 21 is chosen only while Special is held and the gauge is above 0, and then only in the
// first two frames of each four-frame period: cycle 0 and 1 flash, 2 and 3 do not, 4 flashes
// again. 297 = 74 × 4 + 1 flashes; 298 = 74 × 4 + 2 does not. A gauge of 0 or below always gives
// slot 17.
TEST(HudValuesTest, TheGaugeTileFlashesOnlyWhileSpecialIsHeldWithGaugeLeft) {
  const struct {
    int gauge, specialHeld, cycle300, slot;
  } cases[] = {
      {500, 0, 0, 17}, {500, 1, 0, 21}, {500, 1, 1, 21}, {500, 1, 2, 17},
      {500, 1, 3, 17}, {500, 1, 4, 21}, {500, 1, 297, 21}, {500, 1, 298, 17},
      {1, 1, 0, 21},   {0, 1, 0, 17},   {-8, 1, 0, 17},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(GaugeFillSlot(test.gauge, test.specialHeld, test.cycle300), test.slot)
        << test.gauge << " " << test.specialHeld << " " << test.cycle300;
  }
}

// The result is 180 − stageClock / 60, using whole-number division. 10739 / 60 is 178, which gives
// 2; 10740 / 60 is 179, which gives 1, and so does 10799.
TEST(HudValuesTest, TheClockCountsWholeSecondsDown) {
  const struct {
    int stageClock, seconds;
  } cases[] = {{0, 180}, {59, 180}, {60, 179}, {5400, 90}, {10739, 2}, {10740, 1}, {10799, 1}};
  for (const auto& test : cases) EXPECT_EQ(ClockSeconds(test.stageClock), test.seconds) << test.stageClock;
}

// Digits go at x = 272, 304 and 336 for hundreds, tens and units, and the return value is how many
// were written. Leading zeros are skipped, but a zero after a nonzero digit is kept. The value is
// clamped to 0..999, so 0 still writes one 0 at 336.
TEST(HudValuesTest, ClockDigitsSkipLeadingZerosButKeepInnerOnes) {
  const struct {
    int value;
    std::vector<std::pair<int, int>> digits;  // (x, digit)
  } cases[] = {
      {180, {{272, 1}, {304, 8}, {336, 0}}},
      {105, {{272, 1}, {304, 0}, {336, 5}}},
      {100, {{272, 1}, {304, 0}, {336, 0}}},
      {60, {{304, 6}, {336, 0}}},
      {5, {{336, 5}}},
      {1, {{336, 1}}},
      {0, {{336, 0}}},
      {-4, {{336, 0}}},                         // past the end of the clock: held at 0
      {1234, {{272, 9}, {304, 9}, {336, 9}}},  // more than three digits: held at 999
  };
  for (const auto& test : cases) {
    // Three entries are enough because a clamped value never has more than three digits.
    ClockDigit digits[3];
    const int count = ClockDigitsOf(test.value, digits);
    std::vector<std::pair<int, int>> drawn;
    for (int index = 0; index < count; ++index) drawn.emplace_back(digits[index].x, digits[index].digit);
    EXPECT_EQ(drawn, test.digits) << test.value;
  }
}

// Both banners move 15 pixels a frame. Banner one starts at x = 625 and reaches 625 − 15 × 33 =
// 130 at timer 34, then rests at 115 unblended from 35 to 64. From timer 65 it slides out, blended
// again at full strength, so neither x nor alpha jumps. Strength changes by 7 a frame for banner
// one (7 at timer 1, 17 at timer 99) and by 6 a frame for banner two (246 at timer 41, 9 at timer
// 113).
TEST(HudValuesTest, BannersSlideInRestAndSlideOutWithoutAJump) {
  const struct {
    const BannerMotion* banner;
    int timer;
    BannerFrame frame;
  } cases[] = {
      {&kBannerOne, 1, {625, true, 7}},    {&kBannerOne, 34, {130, true, 238}},
      {&kBannerOne, 35, {115, false, 255}}, {&kBannerOne, 64, {115, false, 255}},
      {&kBannerOne, 65, {115, true, 255}},  {&kBannerOne, 80, {-110, true, 150}},
      {&kBannerOne, 99, {-395, true, 17}},  {&kBannerTwo, 1, {625, true, 6}},
      {&kBannerTwo, 41, {25, true, 246}},   {&kBannerTwo, 42, {10, false, 255}},
      {&kBannerTwo, 71, {10, false, 255}},  {&kBannerTwo, 72, {10, true, 255}},
      {&kBannerTwo, 100, {-410, true, 87}}, {&kBannerTwo, 113, {-605, true, 9}},
  };
  for (const auto& test : cases) {
    const BannerFrame frame = BannerFrameAt(*test.banner, test.timer);
    // The trace combines the banner's slot and the timer into one number, so a failure shows which
    // banner and which frame.
    SCOPED_TRACE(test.banner->slot * 1000 + test.timer);
    EXPECT_EQ(frame.x, test.frame.x);
    EXPECT_EQ(frame.blended, test.frame.blended);
    if (frame.blended) {
      EXPECT_EQ(frame.strength, test.frame.strength);
    }
  }
}

// Starting from 1, the timer is stepped until it returns 0. The number of steps equals lastFrame,
// so timer lastFrame is followed by 0. The cap of 1000 stops a timer that never ends.
TEST(HudValuesTest, ABannerTimerRunsItsCourseOnceThenRestsAtZero) {
  for (const BannerMotion* banner : {&kBannerOne, &kBannerTwo}) {
    int timer = 1;
    int frames = 0;
    while (timer != 0 && frames < 1000) {
      timer = NextBannerTimer(*banner, timer);
      ++frames;
    }
    EXPECT_EQ(frames, banner->lastFrame) << banner->slot;
    EXPECT_EQ(NextBannerTimer(*banner, 0), 0) << "idle stays idle";
  }
  EXPECT_EQ(kBannerOne.lastFrame, 99);
  EXPECT_EQ(kBannerTwo.lastFrame, 113);
}

// The HUD drawn with one-colour stand-ins for its pictures, read back pixel by pixel.
class HudDrawingTest : public UiTest {
 protected:
  static constexpr std::uint32_t kBarFrame = 0x404040;
  static constexpr std::uint32_t kBar = 0xD02020;
  static constexpr std::uint32_t kGaugeFrame = 0x606060;
  static constexpr std::uint32_t kGaugeTile = 0x20A0D0;
  static constexpr std::uint32_t kGaugeFlashTile = 0xD020D0;
  static constexpr std::uint32_t kBannerOneColour = 0x8080F0;
  static constexpr std::uint32_t kClearPicture = 0xF0A020;

  // Each heroine number gets its own colour, so a pixel shows whose face was drawn.
  static std::uint32_t FaceColour(int heroine) { return 0x100000u * heroine + 0x30; }
  // Each digit gets its own green byte, so a pixel shows which digit picture was drawn.
  static std::uint32_t DigitColour(int digit) { return 0x001000u * (digit + 1) + 0x500000; }

  // Fills every picture slot the HUD draws from with one solid colour. It sets the party order to
  // 1, 2, 3, makes slot 1 the leader and fills the gauge to 1000.
  void SetUp() override {
    UiTest::SetUp();
    FillHeroineTable();
    for (const RosterRow& row : kRoster) imageTable[row.faceSlot] = SolidImage(80, 80, FaceColour(row.heroine));
    imageTable[18] = SolidImage(128, 32, kBarFrame);
    imageTable[12] = SolidImage(100, 16, kBar);
    imageTable[16] = SolidImage(32, 64, kGaugeFrame);
    imageTable[17] = SolidImage(16, 16, kGaugeTile);
    imageTable[21] = SolidImage(16, 16, kGaugeFlashTile);
    for (int digit = 0; digit <= 9; ++digit) imageTable[70 + digit] = SolidImage(32, 64, DigitColour(digit));
    imageTable[312] = SolidImage(384, 64, kBannerOneColour);
    imageTable[311] = SolidImage(608, 64, 0x80F080);
    imageTable[313] = SolidImage(352, 64, kClearPicture);
    run.partyOrder[0] = 1;
    run.partyOrder[1] = 2;
    run.partyOrder[2] = 3;
    run.leaderSlot = 1;
    run.specialGauge = 1000;
    // The world is far away: the HUD must not follow the camera.
    run.cameraX = 5000.0;
    run.cameraY = 4000.0;
    run.worldView = 1;
  }

  // Draws with `draw` onto a cleared off-screen picture and leaves it selected for PixelAt.
  template <typename Draw>
  static void DrawOnce(Draw draw) {
    SelectRenderTarget(offscreenTarget);
    ClearRenderTarget();
    draw();
    // The target is selected again because the drawing code may change the selection and PixelAt
    // reads whatever target is selected.
    SelectRenderTarget(offscreenTarget);
  }
};

TEST_F(HudDrawingTest, TheLeaderPanelShowsHerFaceBarAndGaugeInScreenPlaces) {
  // Leader slot 2 reads partyOrder[1], so the panel shows heroine 5 rather than heroine 2.
  run.partyOrder[1] = 5;
  run.leaderSlot = 2;
  heroineTable[5].hitPoints = 40;
  DrawOnce(DrawHud);
  EXPECT_EQ(run.worldView, 1) << "handed back for the world";
  EXPECT_EQ(PixelAt(10, 10), FaceColour(5));
  EXPECT_EQ(PixelAt(89, 83), FaceColour(5));
  EXPECT_EQ(PixelAt(12, 86), kBarFrame);
  EXPECT_EQ(PixelAt(26, 92), kBar);
  // The bar starts at x = 26. 40 hit points fill x 26 to 65, and the frame shows from x = 66.
  EXPECT_EQ(PixelAt(26 + 39, 107), kBar) << "40 hit points, 40 pixels";
  EXPECT_EQ(PixelAt(26 + 40, 100), kBarFrame);
  EXPECT_EQ(PixelAt(26, 108), kBarFrame) << "16 pixels high";
  EXPECT_EQ(PixelAt(92, 12), kGaugeFrame);
  // GaugeFillHeight(1000) is 50, so tiles fill y 13 to 62 inside a frame whose rows 12 and 63 stay
  // uncovered.
  EXPECT_EQ(PixelAt(98, 13), kGaugeTile) << "a full gauge reaches y = 13";
  EXPECT_EQ(PixelAt(113, 62), kGaugeTile);
  EXPECT_EQ(PixelAt(98, 12), kGaugeFrame);
  EXPECT_EQ(PixelAt(98, 63), kGaugeFrame) << "the column stands on y = 63";
  EXPECT_EQ(PixelAt(114, 40), kGaugeFrame);
}

TEST_F(HudDrawingTest, AnEmptyBarAndGaugeDrawOnlyTheirFramesAndANearlyFullBarNeverOverflows) {
  // The panel is drawn on its own here, in the same view state that DrawHud gives it.
  run.worldView = 0;  // as DrawHud leaves it for the panel
  heroineTable[1].hitPoints = 0;
  run.specialGauge = 19;
  input.held[Button::Special] = 1;
  DrawOnce(DrawLeaderPanel);
  EXPECT_EQ(PixelAt(26, 100), kBarFrame);
  EXPECT_EQ(PixelAt(100, 62), kGaugeFrame);

  // 250 hit points are clamped to 100, so the bar covers x 26 to 125 and nothing spills onto x =
  // 126.
  heroineTable[1].hitPoints = 250;
  DrawOnce(DrawLeaderPanel);
  EXPECT_EQ(PixelAt(125, 100), kBar);
  EXPECT_EQ(PixelAt(126, 100), kBarFrame);
}

TEST_F(HudDrawingTest, HoldingSpecialFlashesTheGaugeEveryTwoFrames) {
  run.worldView = 0;
  input.held[Button::Special] = 1;
  // With the gauge full from SetUp, cycles 0 to 4 follow GaugeFillSlot's pattern: flash, flash,
  // plain, plain, flash.
  const std::uint32_t expected[] = {kGaugeFlashTile, kGaugeFlashTile, kGaugeTile, kGaugeTile, kGaugeFlashTile};
  for (int cycle = 0; cycle < 5; ++cycle) {
    run.cycle300 = cycle;
    DrawOnce(DrawLeaderPanel);
    EXPECT_EQ(PixelAt(100, 40), expected[cycle]) << cycle;
  }
}

// Clock 0 reads 180. Each digit picture is 32 × 64 from y = 8, so (335, 71) is the last pixel of
// the 8.
TEST_F(HudDrawingTest, TheClockDrawsItsDigitsAtTheTopCentre) {
  run.stageClock = 0;
  DrawOnce(DrawHud);
  EXPECT_EQ(PixelAt(272, 8), DigitColour(1));
  EXPECT_EQ(PixelAt(304 + 31, 8 + 63), DigitColour(8));
  EXPECT_EQ(PixelAt(336, 40), DigitColour(0));

  // 10799 reads 1, so only the units place at x = 336 is drawn.
  run.stageClock = 10799;
  DrawOnce(DrawHud);
  EXPECT_EQ(PixelAt(280, 40), 0u) << "no leading zeros";
  EXPECT_EQ(PixelAt(310, 40), 0u);
  EXPECT_EQ(PixelAt(336, 40), DigitColour(1));

  run.worldView = 0;
  // Drawing the value 0 directly gives a single 0 at x = 336 and leaves the tens place empty.
  DrawOnce([] { DrawClockDigits(0, 70); });
  EXPECT_EQ(PixelAt(336, 40), DigitColour(0));
  EXPECT_EQ(PixelAt(310, 40), 0u);
}

TEST_F(HudDrawingTest, ABannerFadesInAtTheRightRestsOpaqueAndAdvancesOncePerDraw) {
  run.worldView = 0;
  run.bannerOneTimer = 1;
  DrawOnce(DrawHudBanners);
  // At timer 1 the banner starts at x = 625 with strength 7, so its pixel is faint but not black,
  // and nothing is drawn left of 625.
  const std::uint32_t faint = PixelAt(630, 230);
  EXPECT_NE(faint, 0u);
  EXPECT_LT(faint & 0xFF, 0x10u) << "strength 7 of 255";
  EXPECT_EQ(PixelAt(624, 230), 0u) << "x = 625 on its first frame";
  EXPECT_EQ(run.bannerOneTimer, 2);

  // Timer 40 falls in the rest, at x = 115 from y = 208 with the 384 × 64 picture fully opaque.
  run.bannerOneTimer = 40;
  DrawOnce(DrawHudBanners);
  EXPECT_EQ(PixelAt(115, 208), kBannerOneColour);
  EXPECT_EQ(PixelAt(115 + 383, 208 + 63), kBannerOneColour);
  EXPECT_EQ(PixelAt(114, 230), 0u);
  EXPECT_EQ(run.bannerOneTimer, 41);
  EXPECT_EQ(run.bannerTwoTimer, 0) << "the idle banner stays idle";

  // The blend is put back: a picture drawn afterwards is opaque.
  run.bannerOneTimer = 99;
  // Timer 99 puts the banner at x = −395, entirely off screen, and after this draw the timer
  // returns to 0. Slot 313 is drawn after the banner, and its pixel must come out exactly in its
  // own colour.
  DrawOnce([] {
    DrawHudBanners();
    DrawSlot(0, 0, 313);
  });
  EXPECT_EQ(PixelAt(5, 5), kClearPicture);
  EXPECT_EQ(run.bannerOneTimer, 0) << "its last frame";
}

// Driven by DrawHudBanners alone, each banner takes lastFrame draws, 99 and 113. The cap of 500
// stops a timer that never reaches 0.
TEST_F(HudDrawingTest, EachBannerRunsItsWholeCourseThroughTheDrawPass) {
  run.worldView = 0;
  const struct {
    int* timer;
    int frames;
  } banners[] = {{&run.bannerOneTimer, 99}, {&run.bannerTwoTimer, 113}};
  for (const auto& banner : banners) {
    *banner.timer = 1;
    int drawn = 0;
    while (*banner.timer != 0 && drawn < 500) {
      DrawOnce(DrawHudBanners);
      ++drawn;
    }
    EXPECT_EQ(drawn, banner.frames);
  }
}

TEST_F(HudDrawingTest, TheClearPictureShowsWhileTheClearedStageCountsDown) {
  run.worldView = 0;
  run.clearCountdown = 0;
  DrawOnce(DrawHudBanners);
  EXPECT_EQ(PixelAt(150, 220), 0u);
  run.clearCountdown = 1;
  run.bannerTwoTimer = 50;  // resting at x = 10, under the picture
  DrawOnce(DrawHudBanners);
  // While clearCountdown is nonzero, the 352 × 64 clear picture is drawn from (144, 208).
  EXPECT_EQ(PixelAt(144, 208), kClearPicture);
  EXPECT_EQ(PixelAt(144 + 351, 208 + 63), kClearPicture);
  // Banner two rests at x = 10 and is 608 wide, so it spans the clear picture's position. It shows
  // at x = 143 but not at 144, so the clear picture is drawn on top of it.
  EXPECT_EQ(PixelAt(143, 230), 0x80F080u) << "banner two beside it, drawn before";
}

}  // namespace
