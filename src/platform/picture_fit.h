// Where the 640 x 480 picture goes in a window or screen of a given size, and whether it is scaled
// smoothly: the options' "sharp" and "fill".
#pragma once

struct PictureArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool smooth = false;  // sampled bilinearly rather than nearest-neighbour
};

// `scaling` 0 (sharp): the largest whole multiple that fits, or, in a space smaller than the
// picture, the picture shrunk keeping its shape. 1 (fill): the largest 4:3 picture that fits.
// Always centred; a whole multiple is never smoothed.
PictureArea FitPicture(int outputWidth, int outputHeight, int scaling);
