// The stop signals, each in a child process of its own: the first one is only noted (the game
// ends after its frame), a second one ends the program at once, and once the game has ended in
// order it ends by the signal that stopped it.
#include "platform/stop_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace {

class StopSignalsTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(StopSignalsTest, TheFirstIsNotedTheSecondEndsTheProgram) {
  const int number = GetParam();
  EXPECT_EXIT(
      {
        CatchStopSignals();
        raise(number);
        _exit(StopSignalNumber() == number ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  for (const int second : {SIGINT, SIGTERM, SIGHUP}) {
    EXPECT_EXIT(
        {
          CatchStopSignals();
          raise(number);
          raise(second);
          _exit(0);
        },
        ::testing::KilledBySignal(second), "")
        << "then " << strsignal(second);
  }
}

TEST_P(StopSignalsTest, AfterTheOrderlyEndTheProgramEndsByTheSignal) {
  const int number = GetParam();
  EXPECT_EXIT(
      {
        CatchStopSignals();
        raise(number);
        EndByStopSignal();
        _exit(0);
      },
      ::testing::KilledBySignal(number), "");
  // Without a signal the program ends as it would.
  EXPECT_EXIT(
      {
        CatchStopSignals();
        EndByStopSignal();
        _exit(7);
      },
      ::testing::ExitedWithCode(7), "");
}

// nohup, or a job started in the background, ignores these signals on purpose: they stay ignored.
TEST_P(StopSignalsTest, ASignalIgnoredFromTheStartStaysIgnored) {
  const int number = GetParam();
  EXPECT_EXIT(
      {
        signal(number, SIG_IGN);
        CatchStopSignals();
        raise(number);
        _exit(StopSignalNumber() == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(EachStopSignal, StopSignalsTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(sigabbrev_np(info.param));
                         });

}  // namespace
