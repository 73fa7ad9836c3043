// The frames ahead in which a bullet may come close to the heroine on one axis, as the bot
// weighs its steps. A set of frames is a word with bit n standing for frame n, so the frames in
// which a bullet is close on both axes are one AND away, and the first and last of them one
// instruction each.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

constexpr int kDodgeLookAhead = 24;  // frames looked ahead, 1 to kDodgeLookAhead
// The widest gap between a bullet and her that still adds danger, and a pixel more: far beyond
// any rounding of the sums that pass bullets over.
constexpr double kBulletMargin = 11.0;

using FrameSet = std::uint32_t;
static_assert(kDodgeLookAhead < 31, "every frame looked ahead has its bit, with bit 0 and one more to spare");

// The frames from `first` to `last`, both included; none when last is below first. Both lie in
// 1 .. kDodgeLookAhead.
constexpr FrameSet FramesFromTo(int first, int last) {
  return last < first ? FrameSet{0} : (FrameSet{2} << last) - (FrameSet{1} << first);
}

constexpr FrameSet kEveryFrame = FramesFromTo(1, kDodgeLookAhead);

// The first and the last frame of a set that is not empty.
inline int FirstFrame(FrameSet frames) { return std::countr_zero(frames); }
inline int LastFrame(FrameSet frames) { return std::bit_width(frames) - 1; }

// The frames in which a bullet `offset + drift * frame` away from her on one axis may come
// within kBulletMargin; every frame when a sum is not a number. The ends are rounded outward, so
// the set holds every frame in which the gap is below the margin, and the margin itself holds a
// pixel more than the gaps that count.
inline FrameSet CloseFrames(double offset, double drift) {
  if (std::fabs(drift) < 1e-9) return std::fabs(offset) < kBulletMargin ? kEveryFrame : FrameSet{0};
  double from = (-kBulletMargin - offset) / drift;
  double to = (kBulletMargin - offset) / drift;
  if (from > to) std::swap(from, to);
  if (!(from <= to)) return kEveryFrame;  // not a number
  if (from > kDodgeLookAhead || to < 1.0) return 0;
  // Here from lies in (1, kDodgeLookAhead] and to in [1, kDodgeLookAhead) when they are used: both
  // positive, where dropping the fraction is the floor, and one more when there was one the ceiling.
  const int first = from > 1.0 ? static_cast<int>(from) : 1;
  int last = kDodgeLookAhead;
  if (to < kDodgeLookAhead) {
    last = static_cast<int>(to);
    if (last < to) last += 1;
  }
  return FramesFromTo(first, last);
}
