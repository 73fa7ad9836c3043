// A headless platform with the off-screen picture and a clean run, and a record of what each
// presented frame showed: the box's face and rows, the screen and the music.
#pragma once

#include <iconv.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/state/run_state.h"
#include "app/state/screen.h"
#include "assets/image_table.h"
#include "assets/sound_table.h"
#include "input/input_state.h"
#include "support/headless_platform.h"
#include "ui/dialogue_box.h"
#include "ui/frame.h"
#include "ui/text_encoding.h"

// A UTF-8 text of the tests as the Shift-JIS bytes the game's texts are.
inline std::string ShiftJis(const std::string& utf8) {
  iconv_t converter = iconv_open("CP932", "UTF-8");
  std::string out(utf8.size() * 2 + 1, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  char* next = out.data();
  size_t outLeft = out.size();
  const size_t result = iconv(converter, &in, &inLeft, &next, &outLeft);
  iconv_close(converter);
  EXPECT_NE(result, static_cast<size_t>(-1)) << utf8;
  out.resize(out.size() - outLeft);
  return out;
}

struct ShownFrame {
  int screen = 0;
  int faceSlot = 0;
  std::array<std::string, kDialogueRowCount> rows;  // UTF-8
  int music = 0;
  int scene = 0;
  std::uint32_t cornerPixel = 0;  // (5, 5) of the off-screen picture: black, or the flash behind the box
};

class UiTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    HeadlessPlatformTest::SetUp();
    Prepare();
  }
  void TearDown() override {
    SetInputSampledHook(nullptr);
    for (int& handle : imageTable) handle = 0;
    run = RunState{};
    currentScreen = Screen::Title;
    HeadlessPlatformTest::TearDown();
  }

  // Restarts the platform with an input script ("frame keys" lines, as --input reads them).
  void UseScript(const std::string& script) {
    RestartWithScript(script);
    Prepare();
  }

  // A picture of one colour in an image slot, so drawings can be told apart by colour.
  static int SolidImage(int width, int height, std::uint32_t rgb) {
    const int image = CreateRenderTarget(width, height, 0);
    SelectRenderTarget(image);
    SDL_SetRenderDrawColor(PlatformRenderer(), rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF, 255);
    SDL_RenderFillRect(PlatformRenderer(), nullptr);
    SelectRenderTarget(-2);
    return image;
  }

  static std::vector<ShownFrame>& Shown() {
    static std::vector<ShownFrame> frames;
    return frames;
  }

  // The faces of the boxes shown, one entry per box when every box closes after one frame.
  static std::vector<int> ShownFaces() {
    std::vector<int> faces;
    for (const ShownFrame& frame : Shown()) faces.push_back(frame.faceSlot);
    return faces;
  }

 private:
  void Prepare() {
    offscreenTarget = CreateRenderTarget(640, 480, 0);
    run = RunState{};
    ResetInput();
    currentScreen = Screen::Stage;
    Shown().clear();
    SetInputSampledHook([] {
      ShownFrame frame;
      frame.screen = currentScreen;
      frame.faceSlot = dialogueBox.faceSlot;
      for (int row = 0; row < kDialogueRowCount; ++row) frame.rows[row] = DialogueRowInUtf8(dialogueBox.rows, row);
      frame.music = currentMusic;
      frame.scene = run.scene;
      SelectRenderTarget(offscreenTarget);
      frame.cornerPixel = PixelAt(5, 5);
      SelectRenderTarget(-2);
      Shown().push_back(frame);
    });
  }
};
