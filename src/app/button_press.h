// The latch protocol of the in-stage consumers: a held button acts once per press.
#pragma once

// True in the frame a press starts (held with the latch clear; the latch is then set). A released
// button clears its latch.
bool TakePress(int button);
