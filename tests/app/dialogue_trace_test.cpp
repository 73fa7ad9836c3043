// The frame trace while a box is up: its face and its rows, turned into UTF-8 JSON strings.
#include <gtest/gtest.h>

#include <cstring>

#include "app/frame_trace.h"
#include "app/state/screen.h"
#include "support/json.h"
#include "ui/dialogue_box.h"

namespace {

TEST(DialogueTraceTest, TheBoxOnScreenIsInTheTraceAsUtf8) {
  // 【ピパ】, a line with a quote and a backslash, an empty row, and a damaged byte.
  SplitDialogueText("\x81\x79\x83\x73\x83\x70\x81\x7A;say \"hi\" \\o/;;bad \xFF", dialogueBox.rows);
  dialogueBox.faceSlot = 211;
  currentScreen = Screen::Dialogue;
  const JsonValue line = ParseJson(FormatTraceLine(7));
  EXPECT_EQ(line["screen"].text, "dialogue");
  EXPECT_EQ(line["dialogue"]["face"].Int(), 211);
  const JsonValue& rows = line["dialogue"]["rows"];
  ASSERT_EQ(rows.items.size(), 4u);
  EXPECT_EQ(rows[0].text, "【ピパ】");
  EXPECT_EQ(rows[1].text, "say \"hi\" \\o/");
  EXPECT_EQ(rows[2].text, "");
  EXPECT_EQ(rows[3].text, "bad \xEF\xBF\xBD");

  currentScreen = Screen::Stage;
  EXPECT_FALSE(ParseJson(FormatTraceLine(8)).Has("dialogue")) << "only while a box is up";
  currentScreen = Screen::Title;
}

}  // namespace
