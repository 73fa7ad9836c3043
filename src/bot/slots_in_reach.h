// Finding the few live slots of a pool that lie near her, out of the hundreds that do not. Most
// slots are turned away by their place alone, so the places are compared a few slots at a time
// and only the slots that pass are looked at one by one.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <cmath>

// Calls visit(slot) for each slot below `end` that is active (flag 1) and lies within `reach`
// of (x, y) on both axes, told as std::fabs(slotX - x) <= reach and the same for y (a place
// that is not a number is never within reach), in slot order.
template <typename Visit>
inline void ForSlotsWithinReach(const double* xs, const double* ys, const int* active, int end, double x, double y,
                                double reach, Visit visit) {
  int slot = 0;
#if defined(__SSE2__)
  // Two places a register: the same subtraction, the same magnitude and the same comparison as
  // one at a time, so the same answer for every place.
  const __m128d signBit = _mm_set1_pd(-0.0);
  const __m128d centreX = _mm_set1_pd(x);
  const __m128d centreY = _mm_set1_pd(y);
  const __m128d limit = _mm_set1_pd(reach);
  const auto within = [&](int first) {
    const __m128d apartX = _mm_andnot_pd(signBit, _mm_sub_pd(_mm_loadu_pd(xs + first), centreX));
    const __m128d apartY = _mm_andnot_pd(signBit, _mm_sub_pd(_mm_loadu_pd(ys + first), centreY));
    return static_cast<unsigned>(_mm_movemask_pd(_mm_and_pd(_mm_cmple_pd(apartX, limit), _mm_cmple_pd(apartY, limit))));
  };
  for (; slot + 4 <= end; slot += 4) {
    unsigned near = within(slot) | within(slot + 2) << 2;
    while (near != 0) {
      const int candidate = slot + __builtin_ctz(near);
      near &= near - 1;
      if (active[candidate] == 1) visit(candidate);
    }
  }
#endif
  for (; slot < end; ++slot) {
    if (std::fabs(xs[slot] - x) <= reach && std::fabs(ys[slot] - y) <= reach && active[slot] == 1) visit(slot);
  }
}
