// The story scenes played with Lock held, so each box shows for exactly one frame: the boxes and
// faces in order, the flash behind the time-over boxes, the music and the scene that follows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ui/story_scenes.h"
#include "ui_fixture.h"

namespace {

// SetUp puts a solid image of this colour in table slot 351, so a box whose corner pixel has this
// value had that image drawn behind it.
constexpr std::uint32_t kFlashColour = 0xE0E040;

class StorySceneTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    UseScript("1 x\n");
    imageTable[351] = SolidImage(32, 32, kFlashColour);
  }
};

TEST_F(StorySceneTest, TheOpeningIsFortyTwoBoxesWithTheHostAndEveryHeroine) {
  run.scene = SceneId::Stage;
  PlayOpeningScene();
  const std::vector<int> expected = {
      121,                                     // the host
      151, 161, 171, 181, 191, 201, 211, 221,  // each heroine introduces herself
      201, 121, 121, 121, 121, 221, 121, 121, 121,
      151, 121, 121, 171, 121, 121, 211, 171, 121, 121, 121,
      151, 161, 121, 191, 181, 201, 121, 121, 211, 171, 181, 121, 121,
  };
  // ShownFaces lists one face per recorded frame; with one frame per box this also fixes the count
  // of 42.
  EXPECT_EQ(ShownFaces(), expected);
  for (const ShownFrame& frame : Shown()) {
    EXPECT_EQ(frame.screen, Screen::Dialogue);
    EXPECT_EQ(frame.music, MusicId::Story);
    EXPECT_EQ(frame.cornerPixel, 0u) << "plain boxes over black";
  }
  EXPECT_EQ(Shown()[1].rows[0], "【オゼル】");
  // The opening returns to the stage it was started from, in both the scene and the screen.
  EXPECT_EQ(run.scene, SceneId::Stage) << "the stage goes on";
  EXPECT_EQ(currentScreen, Screen::Stage);
}

TEST_F(StorySceneTest, TimeOverTakesOneOfTwoWaysByRandAndEndsAtTheTitle) {
  const std::vector<int> blinding = {121, 151, 211, 121, 121, 171, 0, 0};
  const std::vector<int> shortWay = {121, 181, 121, 121, 181, 0, 0};
  bool seen[2] = {false, false};
  // rand is seeded once to learn which way the scene will take, then reseeded so PlayTimeOverScene
  // draws that same first value; way 1 is expected to be the blinding one.
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    std::srand(seed);
    const int way = std::rand() % 2;
    std::srand(seed);
    Shown().clear();
    run.scene = SceneId::Stage;
    PlayTimeOverScene();
    seen[way] = true;
    const std::vector<int>& expected = way == 1 ? blinding : shortWay;
    ASSERT_EQ(ShownFaces(), expected);
    // The last two boxes, the ellipsis and the game-over line, have no flash; e.g. the blinding
    // way's 8 boxes give flashBoxes = 6, so boxes 0 to 5 show the flash colour and 6 and 7 black.
    const size_t flashBoxes = expected.size() - 2;
    for (size_t box = 0; box < Shown().size(); ++box) {
      EXPECT_EQ(Shown()[box].cornerPixel, box < flashBoxes ? kFlashColour : 0u) << box;
      EXPECT_EQ(Shown()[box].music, MusicId::Story);
    }
    EXPECT_EQ(Shown()[flashBoxes].rows[0], "……");
    EXPECT_EQ(Shown()[flashBoxes + 1].rows[0], "ゲームオーバーです");
    // The announcement and the farewell read the same either way.
    EXPECT_EQ(Shown()[flashBoxes - 3].rows[1], "残念！時間切れでーす！");
    EXPECT_EQ(Shown()[flashBoxes - 2].rows[1], "それでは、さようならー！");
    EXPECT_EQ(run.scene, SceneId::Title);
  }
  // Twelve seeds must reach both ways; otherwise one of them would go untested.
  EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(StorySceneTest, TheEndingTellsItsStoryThenTheStaffAndClosesByDifficulty) {
  const std::vector<int> story = {111, 111, 171, 211, 111, 181, 111, 111, 111, 111, 111, 111,
                                  111, 151, 171, 111, 111, 111, 111, 121, 141, 121, 141};
  struct Closing {
    int difficulty;
    const char* line;  // nullptr: no closing box
  };
  const Closing closings[] = {
      {1, "LET'S GO TO NEXT LEVEL!!"},
      {2, "LET'S GO TO NEXT LEVEL!!"},
      {3, "YOU ARE SUPER PLAYER!!"},
      {0, nullptr},
  };
  for (const Closing& closing : closings) {
    SCOPED_TRACE(closing.difficulty);
    Shown().clear();
    run.scene = SceneId::Ending;
    run.difficulty = closing.difficulty;
    PlayEndingScene();  // what the scene machine runs for SceneId::Ending

    // Story boxes, then TO BE CONTINUED, five staff pages and, for difficulties 1 to 3 only, the
    // closing line: 23 + 1 + 5 + 1 = 30 boxes, or 29 for difficulty 0.
    std::vector<int> expected = story;
    expected.push_back(0);                            // to be continued
    expected.insert(expected.end(), 5, 0);            // the staff pages
    if (closing.line != nullptr) expected.push_back(0);  // the closing line
    ASSERT_EQ(ShownFaces(), expected);
    // Box 19 is a speechless moment: an ellipsis over an empty second row.
    EXPECT_EQ(Shown()[18].rows[0], "……");
    EXPECT_EQ(Shown()[18].rows[1], "");
    EXPECT_EQ(Shown()[23].rows[0], "ＴＯ　ＢＥ　ＣＯＮＴＩＮＵＥＤ？");
    // Boxes 0 to 23 are the 23 story boxes and TO BE CONTINUED; the five staff pages and the
    // closing line follow at 24 and after.
    for (size_t box = 0; box < Shown().size(); ++box) {
      EXPECT_EQ(Shown()[box].music, MusicId::Story);
      // The title is chosen before the staff pages, which still follow.
      EXPECT_EQ(Shown()[box].scene, box < 24 ? SceneId::Ending : SceneId::Title) << box;
    }
    if (closing.line != nullptr) {
      EXPECT_EQ(Shown().back().rows[0], closing.line);
    }
    EXPECT_EQ(run.scene, SceneId::Title);
  }
}

TEST_F(StorySceneTest, EscapeInTheMiddleOfASceneEndsItThere) {
  UseScript("1 x\n5 x esc\n");
  // Escape ends the ending scene itself; the boxes it would still have shown are never recorded.
  run.scene = SceneId::Ending;
  PlayEndingScene();
  EXPECT_EQ(Shown().size(), 5u) << "no box after the one Escape was pressed in";
  EXPECT_EQ(run.quitRequested, 1) << "the scene machine stops, though the ending chose the title";
}

}  // namespace
