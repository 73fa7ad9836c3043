// Where the options screen and the controls page put their panel, texts and cursor. Rows follow
// one another from the first row down, so the pages grow by a row with one more table entry; the
// options page's seventeen rows fill the panel.
#pragma once

namespace OptionsLayout {
constexpr int PanelLeft = 64;
constexpr int PanelTop = 8;
constexpr int PanelRight = 576;
constexpr int PanelBottom = 472;
constexpr int OptionsHeadingX = 264;
constexpr int ControlsHeadingX = 256;
constexpr int HeadingY = 14;
constexpr int HeadingSize = 24;
constexpr int FontSize = 20;
constexpr int FirstRowY = 56;
constexpr int RowSpacing = 24;
constexpr int CursorX = 72;
constexpr int LabelX = 108;
constexpr int ValueX = 340;
// The volume's bar of ten steps follows its number.
constexpr int VolumeBarX = 380;
constexpr int VolumeBarSize = 16;

// The controls page: three columns under their heads.
constexpr int ControlsFontSize = 18;
constexpr int ControlsHeadY = 48;
constexpr int ControlsFirstRowY = 76;
constexpr int ActionX = 108;
constexpr int KeyboardX = 244;
constexpr int PadX = 416;

// The title's hint, under the heroines' feet.
constexpr int HintX = 548;
constexpr int HintY = 460;
constexpr int HintSize = 14;
}  // namespace OptionsLayout

constexpr int OptionsRowY(int row) { return OptionsLayout::FirstRowY + OptionsLayout::RowSpacing * (row - 1); }
constexpr int ControlsRowY(int row) {
  return OptionsLayout::ControlsFirstRowY + OptionsLayout::RowSpacing * (row - 1);
}
// The cursor (32 x 32) stands beside the middle of a row's text.
constexpr int OptionsCursorY(int rowY) { return rowY - 6; }
