#include "platform/stop_signals.h"

#include <signal.h>

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

volatile sig_atomic_t stopSignal = 0;

// Only async-signal-safe calls here: note the signal, or, at the second, die of it.
void OnStopSignal(int number) {
  if (stopSignal != 0) {
    signal(number, SIG_DFL);
    raise(number);
    return;
  }
  stopSignal = number;
}

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // Restarted calls: a write or a wait the signal interrupts goes on as if nothing happened.
  action.sa_flags = SA_RESTART;
  for (const int number : kStopSignals) {
    // A signal ignored from the start (nohup, a background job) stays ignored, as its starter meant.
    struct sigaction before {};
    if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(number, &action, nullptr);
  }
}

int StopSignalNumber() { return stopSignal; }

void EndByStopSignal() {
  const int number = stopSignal;
  if (number == 0) return;
  signal(number, SIG_DFL);
  raise(number);
}
