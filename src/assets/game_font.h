// The game's text face. Every text block selects it in two steps: the gothic face first, then the
// pop-style face over it, so that the gothic stands in wherever the pop face is missing.
#pragma once

// Styles: 0 plain, 2 antialiased, 19 antialiased with an outline in the edge colour.
void SelectGameFont(int size, int gothicStyle, int popStyle);
