// A stage in play, ready for frames driven by held buttons instead of a window. The test works in
// a folder of its own whose Map/ holds stage 1's map, empty, so that a continue, which loads the
// map again, reads a known file wherever the tests were started.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "app/invariants.h"
#include "app/reset_run.h"
#include "app/stage_scene.h"
#include "app/state/menu_stack.h"
#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "input/input_state.h"
#include "player/heroine_table.h"
#include "player/party_order.h"
#include "player/player.h"
#include "player/roster.h"
#include "support/map_file_writer.h"
#include "support/temp_folder.h"
#include "ui/frame.h"

class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories("Map");
    WriteMapFile("Map/MapData_002.dat", {});
    // As in the game: the invariants are checked after every frame when checks are on.
    SetAfterFrameCheck(CheckInvariantsAfterFrame);
    ResetInput();
    ResetRun(ResetMode::NewGame);
    FillHeroineTable();
    run.stage = 1;
    run.scene = SceneId::Stage;
    run.stageEnded = 0;
    run.stageClock = 0;
    run.cycle300 = 0;
    run.knockoutDelay = 0;
    run.fireCooldown = 0;
    run.facingLock = 0;
    run.experience = 0;
    run.experienceAtStageStart = 0;
    run.partyOrder[0] = 1;
    run.partyOrder[1] = 2;
    run.partyOrder[2] = 3;
    run.leaderSlot = 1;
    player.facing = 0;
    ResetMenuState();
    pickCount = 1;
    for (int& entry : newOrder) entry = 0;
  }

  TemporaryFolder folder_{"stage"};
  WorkingFolder workingFolder_{folder_.Path()};

  // Exactly these buttons are held.
  static void Hold(std::initializer_list<int> buttons) {
    for (int& held : input.held) held = 0;
    for (const int button : buttons) input.held[button] = 1;
  }

  // One stage frame after the drawing: advance, then the input of the held buttons.
  static void Frame(std::initializer_list<int> buttons = {}) {
    AdvanceStageFrame();
    Hold(buttons);
    HandleStageInput();
  }

  // A press in one frame and its release in the next.
  static void Press(int button) {
    Frame({button});
    Frame();
  }
};
