/*
 * Places the 640 x 480 picture centred in an output. Sharp (any scaling but 1) takes the largest
 * whole multiple that fits. Fill, or an output smaller than the picture, takes the largest 4:3
 * box, smoothed unless it is itself an exact multiple.
 */
#include "platform/picture_fit.h"

#include <algorithm>

namespace {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;

PictureArea Centred(int outputWidth, int outputHeight, int width, int height, bool smooth) {
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height, smooth};
}

}  // namespace

PictureArea FitPicture(int outputWidth, int outputHeight, int scaling) {
  // A zero or negative output gives an empty area at 0,0.
  if (outputWidth <= 0 || outputHeight <= 0) return {};
  // Output 1920 x 1080 gives min(3, 2) = 2, so sharp is 1280 x 960 at 320, 60.
  const int wholeMultiple = std::min(outputWidth / kPictureWidth, outputHeight / kPictureHeight);
  const bool fill = scaling == 1;
  if (wholeMultiple >= 1 && !fill) {
    return Centred(outputWidth, outputHeight, kPictureWidth * wholeMultiple, kPictureHeight * wholeMultiple, false);
  }
  // The side that runs out of room first sets the size; the other keeps the 4:3 shape.
  int width = outputWidth;
  // Output 600 x 400: height 450 is too tall, so height is 400 and width 533 (integer division),
  // which is smoothed.
  int height = outputWidth * kPictureHeight / kPictureWidth;
  if (height > outputHeight) {
    height = outputHeight;
    width = outputHeight * kPictureWidth / kPictureHeight;
  }
  // Fill on 1280 x 960 gives exactly twice the picture, so it stays unsmoothed.
  const bool exactMultiple = width % kPictureWidth == 0 && height == width / kPictureWidth * kPictureHeight;
  return Centred(outputWidth, outputHeight, width, height, !exactMultiple);
}
