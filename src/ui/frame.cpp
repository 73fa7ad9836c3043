#include "ui/frame.h"

#include "app/state/run_state.h"
#include "platform/platform.h"

int offscreenTarget = 0;

namespace {
AfterFrameCheck afterFrameCheck = nullptr;
}  // namespace

void SetAfterFrameCheck(AfterFrameCheck check) { afterFrameCheck = check; }

bool FrameLoopMayContinue() { return PumpMessages() == 0 && run.quitRequested == 0; }

void BeginFrame() {
  SelectRenderTarget(offscreenTarget);
  ClearRenderTarget();
}

void ShowFrame() {
  // Every scene shows each frame once: the place to check that the last one left the game sound.
  if (afterFrameCheck != nullptr) afterFrameCheck();
  SelectRenderTarget(-2);
  DrawImageStretched(0, 0, 640, 480, offscreenTarget, 0);
  PresentFrame();
  PumpMessages();
}
