/*
 * Reports a held button once per hold, latching it until release.
 */
#include "app/button_press.h"

#include "input/input_state.h"

bool TakePress(int button) {
  if (input.held[button] == 0) {
    input.latch[button] = 0;
    return false;
  }
  if (input.latch[button] == 1) return false;
  input.latch[button] = 1;
  return true;
}
