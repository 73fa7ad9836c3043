// A headless platform for tests: no window on screen, no sound device, drawing into real render
// targets so that pixels can be read back. Each test works in a fresh folder of its own, with a
// per-user data folder inside it, so that nothing where the tests were started from, and nothing
// in the user's home, can change what it sees.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/input_script.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/run_options.h"
#include "support/environment_override.h"
#include "support/temp_folder.h"

class HeadlessPlatformTest : public ::testing::Test {
 protected:
  TemporaryFolder workFolder_{"work"};
  WorkingFolder workingFolder_{workFolder_.Path()};
  EnvironmentOverride userDataHome_{"XDG_DATA_HOME", workFolder_ / "home"};

  void SetUp() override { StartPlatform(PlatformRunOptions{}); }
  void TearDown() override { ShutdownPlatform(); }

  void StartPlatform(PlatformRunOptions options) {
    options.headless = true;
    ConfigurePlatformRun(options);
    ASSERT_EQ(InitPlatform(), 0);
  }

  void RestartWithScript(const std::string& text) {
    ShutdownPlatform();
    PlatformRunOptions options;
    std::string error;
    ASSERT_TRUE(ParseInputScript(text, options.inputScript, error)) << error;
    options.useInputScript = true;
    StartPlatform(options);
  }

  // A 640 x 480 render target, selected and cleared, with the game's colour key and opaque blending:
  // what a scene draws into.
  static int StartDrawingTarget() {
    SetColorKey(0, 255, 0);
    const int target = CreateRenderTarget(640, 480, 0);
    EXPECT_GT(target, 0);
    EXPECT_EQ(SelectRenderTarget(target), 0);
    ClearRenderTarget();
    SetBlendMode(0, 255);
    return target;
  }

  // The pixel at (x, y) of the selected render target as 0xRRGGBB.
  static std::uint32_t PixelAt(int x, int y) {
    std::uint32_t pixel = 0;
    const SDL_Rect area = {x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(PlatformRenderer(), &area, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0);
    return pixel & 0xFFFFFFu;
  }
};
