/*
 * Draws image slots at world or screen pixels, chosen by the run's worldView flag at the moment of
 * the call.
 */
#include "assets/draw_slot.h"

#include "app/state/run_state.h"
#include "assets/image_table.h"
#include "platform/platform.h"

namespace {

// Moves a world point so that the camera point lands at screen (320, 240). For example, camera
// (1000, 500) gives x -= 680 and y -= 260, so world (1000, 500) lands at (320, 240).
void ToScreen(double& x, double& y) {
  if (run.worldView == 1) {
    x -= run.cameraX - 320.0;
    y -= run.cameraY - 240.0;
  }
}

}  // namespace

void DrawSlot(double x, double y, int slot) {
  ToScreen(x, y);
  DrawImage(static_cast<int>(x), static_cast<int>(y), ImageSlot(slot), 1);
}

void DrawSlotStretched(double x, double y, double width, double height, int transparent, int slot) {
  ToScreen(x, y);
  // Only the corner is shifted and truncated; the far corner adds width and height to it, so the
  // stretched size is unchanged.
  DrawImageStretched(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + width),
                     static_cast<int>(y + height), ImageSlot(slot), transparent);
}
