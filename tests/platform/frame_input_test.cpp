// The per-frame input snapshot: scripted keys and pad, and a real (virtual) game controller.
#include <gtest/gtest.h>

#include "support/headless_platform.h"
#include "support/temp_folder.h"

namespace {

using FrameInputTest = HeadlessPlatformTest;

// A virtual game controller plugged in for one test, and noticed by the game.
class VirtualController {
 public:
  // Attaches a virtual device with as many axes and buttons as SDL's controller enums count and no
  // hats, so every SDL_GameControllerButton and SDL_GameControllerAxis value passed to SetButton
  // and SetAxis is a valid index into it.
  VirtualController() {
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(device_, 0) << SDL_GetError();
    // When attaching fails, device_ stays negative and no open is tried, so joystick_ stays null,
    // Plugged() is false and each test's ASSERT_TRUE stops there.
    joystick_ = device_ >= 0 ? SDL_JoystickOpen(device_) : nullptr;
    EXPECT_NE(joystick_, nullptr);
    // The pump makes the new device known before the test presents its first frame.
    PumpMessages();
  }
  ~VirtualController() { Unplug(); }
  // Copying is deleted because each copy's destructor would close and detach the same device.
  VirtualController(const VirtualController&) = delete;
  VirtualController& operator=(const VirtualController&) = delete;

  bool Plugged() const { return joystick_ != nullptr; }
  void SetButton(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down); }
  void SetAxis(SDL_GameControllerAxis axis, int value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
  }
  // Both fields are reset after releasing, so a second call, such as the destructor's after an
  // explicit Unplug, releases nothing and only pumps; the pump is what lets the game see the
  // device go.
  void Unplug() {
    if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    joystick_ = nullptr;
    device_ = -1;
    PumpMessages();
  }

 private:
  int device_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

// Frame 1 comes before the first line, so nothing is held. The line for frame 2 holds Z (44) and
// pad1 (16) through frame 3. Frame 4's line replaces them with Right (205) and pad-up (8). The
// empty line at 5 releases everything and still holds at frame 6.
TEST_F(FrameInputTest, AScriptHoldsItsKeysFromItsFrameToTheNextLine) {
  RestartWithScript("2 z pad1\n4 right pad-up\n5\n");
  struct Expected {
    int frame;
    int z;
    int right;
    int pad;
  };
  const Expected frames[] = {{1, 0, 0, 0}, {2, 1, 0, 16}, {3, 1, 0, 16}, {4, 0, 1, 8}, {5, 0, 0, 0}, {6, 0, 0, 0}};
  for (const Expected& expected : frames) {
    PresentFrame();
    ASSERT_EQ(PresentedFrameCount(), expected.frame);
    EXPECT_EQ(IsKeyDown(44), expected.z) << expected.frame;
    EXPECT_EQ(IsKeyDown(205), expected.right) << expected.frame;
    EXPECT_EQ(ReadPadState(1), expected.pad) << expected.frame;
  }
}

// Every scriptable key is held, yet codes with no table entry, whether negative, zero, 2, or 255
// and above, still read as 0.
TEST_F(FrameInputTest, KeyCodesOutsideTheTableAreNeverDown) {
  RestartWithScript("1 z x c a s space esc up down left right\n");
  PresentFrame();
  for (int code : {-5, 0, 2, 255, 256, 9999}) EXPECT_EQ(IsKeyDown(code), 0) << code;
}

TEST_F(FrameInputTest, AVirtualControllerReadsAsThePadWord) {
  VirtualController pad;
  ASSERT_TRUE(pad.Plugged());
  // Button A reads as 16, the bit pad1 has in a script, Start reads as 16 shifted left by its SDL
  // button number, and the stick pushed far left reads as the left bit 2.
  pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
  pad.SetButton(SDL_CONTROLLER_BUTTON_START, true);
  pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -32000);
  PresentFrame();
  EXPECT_EQ(ReadPadState(1), 2 | 16 | (16 << SDL_CONTROLLER_BUTTON_START));

  pad.SetButton(SDL_CONTROLLER_BUTTON_A, false);
  pad.SetButton(SDL_CONTROLLER_BUTTON_START, false);
  pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 8000);  // inside the dead zone
  // With the stick at 8000 adding nothing, d-pad down gives 1 and B gives 32 (16 << 1), so the
  // expected word 1 | 32 carries no button bit for the d-pad.
  pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  pad.SetButton(SDL_CONTROLLER_BUTTON_B, true);
  PresentFrame();
  EXPECT_EQ(ReadPadState(1), 1 | 32) << "the d-pad gives its direction only";

  pad.Unplug();  // the pad reads as nothing held
  PresentFrame();
  EXPECT_EQ(ReadPadState(1), 0);
}

// Each d-pad direction is its direction bit alone: a button bit as well would let the key
// configuration assign the d-pad to an action.
TEST_F(FrameInputTest, EachDpadDirectionReadsAsItsDirectionBitOnly) {
  VirtualController pad;
  ASSERT_TRUE(pad.Plugged());
  struct DpadCase {
    SDL_GameControllerButton button;
    int bits;
  };
  constexpr DpadCase kCases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 2},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 4},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, 8},
  };
  // Each press is followed by a release frame that must read 0, so a bit left over from one
  // direction cannot pass as the next one's.
  for (const DpadCase& dpad : kCases) {
    pad.SetButton(dpad.button, true);
    PresentFrame();
    EXPECT_EQ(ReadPadState(1), dpad.bits) << "d-pad button " << dpad.button;
    pad.SetButton(dpad.button, false);
    PresentFrame();
    EXPECT_EQ(ReadPadState(1), 0) << "d-pad button " << dpad.button << " released";
  }
}

TEST_F(FrameInputTest, AScreenshotOfAFrameIsWrittenWhenThatFrameIsPresented) {
  // The platform is restarted because the screenshot list is read from the options given at start;
  // the entry asks for frame 2 to be written to path.
  ShutdownPlatform();
  PlatformRunOptions options;
  const TemporaryFolder folder("frame_input_shot");
  const std::string path = folder / "shot.png";
  options.screenshots.push_back({2, path});
  StartPlatform(options);
  PresentFrame();
  // After frame 1 the file must not exist yet, so a file written early fails here.
  EXPECT_NE(access(path.c_str(), F_OK), 0);
  PresentFrame();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  unsigned char signature[8] = {};
  EXPECT_EQ(std::fread(signature, 1, 8, file), 8u);
  std::fclose(file);
  // Bytes 1 to 3 of the PNG signature are the letters P, N and G; byte 0 is read but not compared.
  EXPECT_EQ(signature[1], 'P');
  EXPECT_EQ(signature[2], 'N');
  EXPECT_EQ(signature[3], 'G');
}

TEST_F(FrameInputTest, TheFrameLimitReportsAClose) {
  ShutdownPlatform();
  PlatformRunOptions options;
  // With a limit of 3, pumping after frames 1 and 2 reports no close, and pumping after the third
  // present reports one.
  options.maxFrames = 3;
  StartPlatform(options);
  for (int frame = 1; frame <= 2; ++frame) {
    PresentFrame();
    EXPECT_EQ(PumpMessages(), 0);
  }
  PresentFrame();
  EXPECT_NE(PumpMessages(), 0);
}

TEST_F(FrameInputTest, AQuitMessageClosesTheWindow) {
  // A fresh start has no close pending.
  EXPECT_EQ(PumpMessages(), 0);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_NE(PumpMessages(), 0);
  // The second pump still reports the close, so the request is not cleared once it has been read.
  EXPECT_NE(PumpMessages(), 0);
}

}  // namespace
