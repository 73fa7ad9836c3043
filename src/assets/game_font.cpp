/*
 * Applies the same size to the gothic face and then to the pop face selected over it, each with
 * its own style.
 */
#include "assets/game_font.h"

#include "platform/platform.h"

void SelectGameFont(int size, int gothicStyle, int popStyle) {
  SetFontSize(size);
  SetFontFace("ＭＳ ゴシック", -1);
  SetFontStyle(gothicStyle);
  SetFontSize(size);
  SetFontFace("HG創英角ﾎﾟｯﾌﾟ体", -1);
  SetFontStyle(popStyle);
}
