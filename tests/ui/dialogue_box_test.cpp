// The dialogue box: what dismisses it, what a quit does, and what it draws.
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace {

// The colours the stand-in pictures are painted in.
constexpr std::uint32_t kWindowColour = 0x203080;
constexpr std::uint32_t kFaceColour = 0xC04040;
constexpr std::uint32_t kFlashColour = 0xE0E040;

struct InputCase {
  const char* name;
  int fireHeld, fireLatch, lockHeld, escapeHeld;
  bool dismissed;
  int fireLatchAfter;
  int quit;
};

// The table pins three separate rules. Fire dismisses only when its latch is clear, meaning the
// press is new: held 1 with latch 0 dismisses and sets the latch to 1, but held 1 with latch 1
// does not dismiss. Lock dismisses whenever it is held, whatever its latch. Escape sets
// quitRequested and moves the scene to Quit whether or not the box is dismissed.
TEST(DialogueInputTest, AFreshFireOrAHeldLockDismissesAndEscapeQuits) {
  const InputCase cases[] = {
      {"nothing held", 0, 0, 0, 0, false, 0, 0},
      {"a fresh Fire press", 1, 0, 0, 0, true, 1, 0},
      {"Fire still held from before", 1, 1, 0, 0, false, 1, 0},
      {"Fire released clears its latch", 0, 1, 0, 0, false, 0, 0},
      {"Lock held needs no edge", 0, 0, 1, 0, true, 0, 0},
      {"Lock with Fire still held", 1, 1, 1, 0, true, 1, 0},
      {"Escape alone", 0, 0, 0, 1, false, 0, 1},
      {"Escape with a Fire press", 1, 0, 0, 1, true, 1, 1},
  };
  for (const InputCase& test : cases) {
    SCOPED_TRACE(test.name);
    // Each case starts from a fresh RunState in the Stage scene, so a Quit scene can only come
    // from this call.
    run = RunState{};
    run.scene = SceneId::Stage;
    ResetInput();
    input.held[Button::Fire] = test.fireHeld;
    input.latch[Button::Fire] = test.fireLatch;
    input.held[Button::Lock] = test.lockHeld;
    // Lock's latch starts at 1 in every case, so the check below shows the latch follows the held
    // state: a released Lock clears it and a held Lock keeps it.
    input.latch[Button::Lock] = 1;
    input.held[Button::Escape] = test.escapeHeld;
    EXPECT_EQ(DialogueInputDismisses(), test.dismissed);
    EXPECT_EQ(input.latch[Button::Fire], test.fireLatchAfter);
    EXPECT_EQ(input.latch[Button::Lock], test.lockHeld) << "released Lock clears its latch";
    EXPECT_EQ(run.quitRequested, test.quit);
    EXPECT_EQ(run.scene, test.quit == 1 ? SceneId::Quit : SceneId::Stage);
  }
  // The global run state is cleared again so that the last case's quit request does not reach
  // later tests.
  run = RunState{};
}

using DialogueBoxTest = UiTest;

TEST_F(DialogueBoxTest, AFirePressHeldFromTheBoxBeforeDoesNotDismissTheNext) {
  // Fire goes down in frame 2 and stays down until frame 5; pressed again in frame 7.
  UseScript("2 z\n5\n7 z\n9\n");
  // The first box is dismissed by the new press in frame 2. The second box opens during frames 3
  // to 6, while Fire is still held and latched, so only the new press in frame 7 dismisses it,
  // which makes seven frames in all.
  ShowDialogue("First", 0);
  EXPECT_EQ(PresentedFrameCount(), 2);
  ShowDialogue("Second", 0);
  EXPECT_EQ(PresentedFrameCount(), 7) << "the held press is not taken twice";
  // There is one shown frame per presented frame. The first box fills indices 0 and 1, so index 2
  // is the second box's first frame.
  ASSERT_EQ(Shown().size(), 7u);
  for (const ShownFrame& frame : Shown()) EXPECT_EQ(frame.screen, Screen::Dialogue);
  EXPECT_EQ(Shown()[1].rows[0], "First");
  EXPECT_EQ(Shown()[2].rows[0], "Second");
  EXPECT_EQ(currentScreen, Screen::Stage) << "the screen underneath is back";
}

TEST_F(DialogueBoxTest, AFreshBoxOpensWithFireLatchedEvenIfFireWasReleased) {
  // Nothing is held in frame 1, so the latch clears; the press in frame 3 dismisses.
  UseScript("3 z\n4\n");
  // Frame 1 clears the latch the box opened with, frame 2 is idle, and the new press in frame 3
  // dismisses it.
  ShowDialogue("Only", 0);
  EXPECT_EQ(PresentedFrameCount(), 3);
}

TEST_F(DialogueBoxTest, HoldingLockClosesOneBoxPerFrame) {
  // Lock goes down in frame 1 and is never released. Lock needs no edge, so each box closes on its
  // first frame: five boxes take five frames.
  UseScript("1 x\n");
  for (int box = 0; box < 5; ++box) ShowDialogue("Held", 0);
  EXPECT_EQ(PresentedFrameCount(), 5);
}

TEST_F(DialogueBoxTest, EscapeQuitsAndEveryLaterBoxReturnsAtOnce) {
  UseScript("3 esc\n");
  run.scene = SceneId::Stage;
  ShowDialogue("Quit here", 0);
  EXPECT_EQ(PresentedFrameCount(), 3);
  EXPECT_EQ(run.quitRequested, 1);
  EXPECT_EQ(run.scene, SceneId::Quit);
  // Once quitRequested is set, neither kind of box presents any frame, so the count stays at 3.
  ShowDialogue("Never shown", 0);
  ShowDialogueOnFlash("Never shown either", 0);
  EXPECT_EQ(PresentedFrameCount(), 3);
}

TEST_F(DialogueBoxTest, ABoxAfterAQuitRequestShowsNothing) {
  run.quitRequested = 1;
  // A face slot is given here, yet nothing is drawn or presented and the underlying screen stays
  // Stage.
  ShowDialogue("Nothing", 121);
  EXPECT_EQ(PresentedFrameCount(), 0);
  EXPECT_EQ(currentScreen, Screen::Stage);
}

// Lock is held from frame 1, so each box shows exactly one frame. The pictures in slots 22, 121
// and 351 are given the colours that the tests below look for in the window, the face and the
// flash background.
class DialogueDrawingTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    UseScript("1 x\n");
    imageTable[22] = SolidImage(480, 128, kWindowColour);
    imageTable[121] = SolidImage(80, 80, kFaceColour);
    imageTable[351] = SolidImage(32, 32, kFlashColour);
  }

  // Selects offscreenTarget before reading, then selects target -2 again once the pixel has been
  // read.
  static std::uint32_t ShownPixel(int x, int y) {
    SelectRenderTarget(offscreenTarget);
    const std::uint32_t pixel = PixelAt(x, y);
    SelectRenderTarget(-2);
    return pixel;
  }

  // How many nearly white pixels the row band at y holds, across the text area.
  static int BrightPixelsInRow(int y) {
    // Scans an 18-row band from y, across columns 200 to 555. A pixel counts when each of its red,
    // green and blue bytes is above 200, which makes 18 × 356 = 6408 reads per call.
    int bright = 0;
    for (int row = y; row < y + 18; ++row) {
      for (int x = 200; x < 556; x += 1) {
        const std::uint32_t pixel = ShownPixel(x, row);
        if ((pixel >> 16 & 0xFF) > 200 && (pixel >> 8 & 0xFF) > 200 && (pixel & 0xFF) > 200) ++bright;
      }
    }
    return bright;
  }
};

// The ';'-separated text gives a name part, one line and an empty part. Rows step down 20 pixels
// from y = 200, so only the bands at 200 and 220 hold text. The window is 480 × 128 from (80,
// 176), so its last pixel is (559, 303). The face is 80 × 80 from (104, 200), so it ends at (183,
// 279).
TEST_F(DialogueDrawingTest, TheWindowTheFaceAndTheRowsOverBlack) {
  ShowDialogue(ShiftJis("【ファンファーレ】;ようこそ！;").c_str(), 121);
  EXPECT_EQ(ShownPixel(5, 5), 0u) << "black behind the box";
  EXPECT_EQ(ShownPixel(82, 178), kWindowColour);
  EXPECT_EQ(ShownPixel(559, 303), kWindowColour) << "480 x 128 from (80, 176)";
  EXPECT_EQ(ShownPixel(79, 178), 0u);
  EXPECT_EQ(ShownPixel(106, 202), kFaceColour);
  EXPECT_EQ(ShownPixel(183, 279), kFaceColour) << "80 x 80 from (104, 200)";
  EXPECT_EQ(ShownPixel(190, 290), kWindowColour);
  EXPECT_GT(BrightPixelsInRow(200), 100) << "the name row";
  EXPECT_GT(BrightPixelsInRow(220), 40) << "the first line";
  EXPECT_EQ(BrightPixelsInRow(240), 0) << "an empty part leaves an empty row";
  EXPECT_EQ(BrightPixelsInRow(260), 0);
  EXPECT_EQ(run.worldView, 1) << "the box hands world drawing back";
}

TEST_F(DialogueDrawingTest, FaceZeroLeavesTheWindowBareAndTheFlashFillsTheScreen) {
  // The 32 × 32 picture in slot 351 is stretched to cover the whole 640 × 480 screen instead of
  // black. Face 0 draws no face, so the face area shows the window colour.
  ShowDialogueOnFlash("Caption", 0);
  EXPECT_EQ(ShownPixel(5, 5), kFlashColour);
  EXPECT_EQ(ShownPixel(639, 479), kFlashColour) << "stretched over the whole screen";
  EXPECT_EQ(ShownPixel(106, 202), kWindowColour) << "no face";
  EXPECT_GT(BrightPixelsInRow(200), 20);
}

}  // namespace
