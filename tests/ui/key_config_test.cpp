// The key configuration: which pad button a row takes, the swap with the row that had it, the
// latches that keep Fire and Lock to "EXIT", and what leaving each way does to the buttons and
// the save file.
#include <unistd.h>

#include <initializer_list>

#include "app/state/run_state.h"
#include "save_file_fixture.h"
#include "ui/key_config.h"

namespace {

// The pad state word bit of pad-button number n is n - 1.
constexpr int PadBits(std::initializer_list<int> numbers) {
  int pad = 0;
  // Each number n sets bit n - 1, so {7} gives 1 << 6 = 64 and {6, 9} gives 32 | 256 = 288;
  // listing several numbers makes one word that holds several pad buttons at once.
  for (const int number : numbers) pad |= 1 << (number - 1);
  return pad;
}

void Hold(std::initializer_list<int> buttons) {
  // Every held slot is cleared first, so a frame holds exactly the listed buttons and nothing left
  // over from an earlier call.
  for (int& held : input.held) held = 0;
  for (const int button : buttons) input.held[button] = 1;
}

class KeyConfigTest : public SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    // The Escape test reads run.scene and run.quitRequested, so both start fresh for each test.
    run = RunState{};
    run.scene = SceneId::Title;
    // The screen writes "save_data.dat" in the working directory, the game's data folder.
    char buffer[4096];
    // The folder the test started in is kept so TearDown can change back to it; later tests would
    // otherwise run inside this test's folder.
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    previousFolder_ = buffer;
    ASSERT_EQ(chdir(folder_.c_str()), 0);
    // Points the per-user data folder into the test folder, so the no-save-file test can check
    // that nothing was written under home/fulgorama there either.
    setenv("XDG_DATA_HOME", PathOf("home").c_str(), 1);
  }
  void TearDown() override {
    // EXPECT rather than ASSERT: a failed ASSERT would return before SaveFileTest::TearDown runs.
    EXPECT_EQ(chdir(previousFolder_.c_str()), 0);
    SaveFileTest::TearDown();
  }

  // One frame with these buttons held and this pad word, then one with nothing.
  void Press(KeyConfigScreen& screen, std::initializer_list<int> buttons, int pad = 0) {
    Hold(buttons);
    HandleKeyConfigInput(screen, pad);
    // The empty frame is a release, so the next Press counts as a fresh press and not as a button
    // still held from this one.
    Hold({});
    HandleKeyConfigInput(screen, 0);
  }

  KeyConfigScreen ScreenOn(int row, std::initializer_list<int> working) {
    KeyConfigScreen screen;
    // StartKeyConfig runs first because it resets the row and copies input.padButton; only the
    // listed numbers are then overwritten, so an empty list keeps the copied values.
    StartKeyConfig(screen);
    int index = 0;
    for (const int number : working) screen.working[index++] = number;
    // Rows are numbered from 1 (Fire) to 6 (EXIT), while working is indexed from 0, so row r edits
    // working[r - 1].
    screen.row = row;
    return screen;
  }

  std::string previousFolder_;
};

TEST_F(KeyConfigTest, EntryCopiesTheButtonsInRowOrder) {
  SetPadButtons(/*fire*/ 9, /*lock*/ 10, /*special*/ 11, /*switch*/ 12, /*pause*/ 13);
  KeyConfigScreen screen;
  // A row other than 1 is set first, to show that StartKeyConfig puts the cursor back on row 1.
  screen.row = 4;
  StartKeyConfig(screen);
  const int expected[] = {9, 10, 11, 12, 13};  // Fire, Lock, Special, Switch, Pause
  for (int row = 0; row < 5; ++row) EXPECT_EQ(screen.working[row], expected[row]) << row;
  EXPECT_EQ(screen.row, 1);
  EXPECT_EQ(screen.done, 0);
}

TEST_F(KeyConfigTest, APadButtonGoesToTheCursorsRowAndSwapsWithItsHolder) {
  struct Case {
    const char* name;
    int row;
    int pad;
    int before[5];
    int after[5];
  };
  // In the second case row 1 takes 7 and both rows that held 7 receive row 1's old 5; in the
  // third, bits 6 and 9 are both set and row 2 takes 9. Numbers 1 to 4 and anything above 20 are
  // ignored, and the last case shows that a capture on row 3 can move Fire's number: 5 goes to row
  // 3 and row 1 gets 7.
  const Case cases[] = {
      {"pad button 3 on row 1 swaps with row 3", 1, PadBits({7}), {5, 6, 7, 8, 9}, {7, 6, 5, 8, 9}},
      {"both rows holding it take the old number", 1, PadBits({7}), {5, 6, 7, 7, 8}, {7, 6, 5, 5, 8}},
      {"the highest button held wins", 2, PadBits({6, 9}), {5, 6, 7, 7, 8}, {5, 9, 7, 7, 8}},
      {"the sixteenth pad button", 5, PadBits({20}), {5, 6, 7, 7, 8}, {5, 6, 7, 7, 20}},
      {"directions are never taken", 3, PadBits({1, 2, 3, 4}), {5, 6, 7, 7, 8}, {5, 6, 7, 7, 8}},
      {"nothing past the sixteenth", 3, PadBits({21, 32}), {5, 6, 7, 7, 8}, {5, 6, 7, 7, 8}},
      {"the row's own button changes nothing", 4, PadBits({7}), {5, 6, 7, 7, 8}, {5, 6, 7, 7, 8}},
      {"nothing on EXIT", 6, PadBits({10}), {5, 6, 7, 7, 8}, {5, 6, 7, 7, 8}},
      {"Fire's own pad button is taken on another row", 3, PadBits({5}), {5, 6, 7, 7, 8}, {7, 6, 5, 7, 8}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // ScreenOn starts from the pad buttons in input; the case's own before values then replace
    // them.
    KeyConfigScreen screen = ScreenOn(test.row, {});
    for (int row = 0; row < 5; ++row) screen.working[row] = test.before[row];
    CapturePadButton(screen, test.pad);
    for (int row = 0; row < 5; ++row) EXPECT_EQ(screen.working[row], test.after[row]) << "row " << row + 1;
  }
}

TEST_F(KeyConfigTest, CaptureWaitsForTheFireThatOpenedTheScreen) {
  KeyConfigScreen screen = ScreenOn(1, {5, 6, 7, 7, 8});
  // The latch stands for the Fire press that opened the screen, still held down; while it is set
  // the pad word is not captured.
  input.latch[Button::Fire] = 1;
  Hold({Button::Fire});
  HandleKeyConfigInput(screen, PadBits({12}));
  EXPECT_EQ(screen.working[0], 5);
  // The release frame clears the latch after the capture step; the next frame captures.
  Hold({});
  HandleKeyConfigInput(screen, PadBits({12}));
  EXPECT_EQ(screen.working[0], 5);
  // Only on this third frame, with the latch now clear, does pad number 12 reach row 1.
  HandleKeyConfigInput(screen, PadBits({12}));
  EXPECT_EQ(screen.working[0], 12);
}

TEST_F(KeyConfigTest, FireAndLockActOnlyOnExit) {
  SetPadButtons(5, 6, 7, 7, 8);
  for (int row = 1; row <= 5; ++row) {
    SCOPED_TRACE(row);
    KeyConfigScreen screen = ScreenOn(row, {});
    Press(screen, {Button::Fire});
    Press(screen, {Button::Lock});
    EXPECT_EQ(screen.done, 0);
    EXPECT_EQ(input.latch[Button::Fire], 0) << "a press away from EXIT leaves the latch clear";
  }
  // Fire and Lock never finished the screen on rows 1 to 5, so nothing was applied to
  // input.padButton.
  EXPECT_EQ(input.padButton[Button::Fire], 5);
}

TEST_F(KeyConfigTest, UpAndDownWrapOverSixRows) {
  KeyConfigScreen screen = ScreenOn(1, {});
  // Up from row 1 wraps to row 6 (EXIT); five Downs from row 1 run 2, 3, 4, 5, 6.
  Press(screen, {Button::Up});
  EXPECT_EQ(screen.row, 6);
  Press(screen, {Button::Down});
  EXPECT_EQ(screen.row, 1);
  for (int press = 0; press < 5; ++press) Press(screen, {Button::Down});
  EXPECT_EQ(screen.row, 6);
}

TEST_F(KeyConfigTest, ExitWithFireAppliesAndWritesTheSaveFile) {
  const Bytes before = SaveBytes(0, 0, 0, 0, 0, 0);
  WriteBytes("save_data.dat", before);
  // Spare is set to a number the screen could capture, to show that applying the working copy
  // leaves it alone.
  input.padButton[Button::Spare] = 7;
  KeyConfigScreen screen = ScreenOn(1, {5, 6, 7, 7, 8});
  Press(screen, {}, PadBits({12}));     // row 1 (Fire) takes pad button 8
  Press(screen, {Button::Up});          // to EXIT
  Press(screen, {Button::Up});          // to row 5 (Pause)
  // No row holds 5 any more, because row 1 now has 12, so no swap follows and the working copy
  // ends as {12, 6, 7, 7, 5}.
  Press(screen, {}, PadBits({5}));      // Pause takes Fire's old number
  Press(screen, {Button::Down});        // EXIT
  Hold({Button::Fire});
  // No release frame follows, so the latch checked below is the one set by leaving, not one left
  // over from a Press.
  HandleKeyConfigInput(screen, 0);
  EXPECT_EQ(screen.done, 1);
  EXPECT_EQ(input.latch[Button::Fire], 1);

  EXPECT_EQ(input.padButton[Button::Fire], 12);
  EXPECT_EQ(input.padButton[Button::Lock], 6);
  EXPECT_EQ(input.padButton[Button::Special], 7);
  EXPECT_EQ(input.padButton[Button::Switch], 7);
  EXPECT_EQ(input.padButton[Button::Pause], 5);
  EXPECT_EQ(input.padButton[Button::Spare], 7) << "Spare is never changed";

  const Bytes after = ReadBytes("save_data.dat");
  ASSERT_EQ(after.size(), before.size());
  // The save file stores Pause at 26 before Switch at 30, the reverse of the row order; the loop
  // below checks that bytes 0 to 3 and 8 to 13 kept their pattern.
  EXPECT_EQ(GetInt(after, 4), 1);
  EXPECT_EQ(GetInt(after, 14), 12);  // Fire
  EXPECT_EQ(GetInt(after, 18), 6);   // Lock
  EXPECT_EQ(GetInt(after, 22), 7);   // Special
  EXPECT_EQ(GetInt(after, 26), 5);   // Pause
  EXPECT_EQ(GetInt(after, 30), 7);   // Switch
  for (size_t index = 0; index < 14; ++index) {
    if (index < 4 || index >= 8) {
      EXPECT_EQ(after[index], before[index]) << "byte " << index;
    }
  }
}

TEST_F(KeyConfigTest, ExitWithLockDropsTheWorkingCopyAndLeavesTheFile) {
  const Bytes before = SaveBytes(0, 0, 0, 0, 0, 0);
  WriteBytes("save_data.dat", before);
  SetPadButtons(5, 6, 7, 7, 8);
  KeyConfigScreen screen = ScreenOn(1, {5, 6, 7, 7, 8});
  // Row 1 takes 15 in the working copy only; leaving with Lock must throw this away.
  Press(screen, {}, PadBits({15}));
  EXPECT_EQ(screen.working[0], 15);
  Press(screen, {Button::Up});
  Hold({Button::Lock});
  HandleKeyConfigInput(screen, 0);
  EXPECT_EQ(screen.done, 1);
  EXPECT_EQ(input.padButton[Button::Fire], 5);
  EXPECT_EQ(ReadBytes("save_data.dat"), before);
}

TEST_F(KeyConfigTest, ExitWithFireWithoutASaveFileAppliesForThisRunOnly) {
  // No save file exists in the folder, yet leaving with Fire must still apply the numbers to
  // input.padButton.
  KeyConfigScreen screen = ScreenOn(6, {9, 10, 11, 12, 13});
  Press(screen, {Button::Fire});
  EXPECT_EQ(screen.done, 1);
  EXPECT_EQ(input.padButton[Button::Fire], 9);
  EXPECT_EQ(input.padButton[Button::Pause], 13);
  EXPECT_FALSE(std::filesystem::exists("save_data.dat"));
  // The per-user location under the redirected data folder is checked too, so applying does not
  // create a file anywhere.
  EXPECT_FALSE(std::filesystem::exists(PathOf("home/fulgorama/save_data.dat")));
}

TEST_F(KeyConfigTest, EscapeEndsTheProgram) {
  KeyConfigScreen screen = ScreenOn(3, {});
  Hold({Button::Escape});
  // Escape acts on row 3, away from EXIT, so it is not limited to the EXIT row the way Fire and
  // Lock are.
  HandleKeyConfigInput(screen, 0);
  EXPECT_EQ(run.scene, SceneId::Quit);
  EXPECT_EQ(run.quitRequested, 1);
}

}  // namespace
