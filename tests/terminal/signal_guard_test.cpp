/*
 * Checks that a SignalGuard gives the terminal back when a crash signal ends the program, and that
 * it merely notes the signals the console handles itself. A noted signal sets a flag and makes
 * wakeFd() readable; the take methods then read and clear the flag. std::raise returns only after
 * the handler has run, so the results can be checked at once.
 */
#include "terminal/signal_guard.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "support/pseudo_terminal.h"

namespace tallyup {
namespace {

using testing::PseudoTerminal;

bool echoes(const PseudoTerminal& pty) {
  termios modes{};
  tcgetattr(fileno(pty.output()), &modes);
  return (modes.c_lflag & ECHO) != 0;
}

void stopEchoing(const PseudoTerminal& pty) {
  termios modes{};
  tcgetattr(fileno(pty.output()), &modes);
  modes.c_lflag &= ~(ECHO | ICANON);
  tcsetattr(fileno(pty.output()), TCSANOW, &modes);
}

// The timeout of 0 makes poll look without waiting, so an empty descriptor gives false at once.
bool readable(int fd) {
  pollfd ready{fd, POLLIN, 0};
  return ::poll(&ready, 1, 0) == 1;
}

using SignalGuardDeathTest = ::testing::TestWithParam<int>;

// The crash signals end the program as they would have, with the terminal
// given its bytes and its modes back first.
TEST_P(SignalGuardDeathTest, ACrashRestoresTheTerminalAndEndsByTheSignal) {
  // EXPECT_EXIT runs the block in a child process that shares the pseudo-terminal, so the parent
  // can read what the handler wrote. Echo is turned off after the guard is built; finding it on
  // again proves that the earlier modes came back.
  const int signal = GetParam();
  PseudoTerminal pty;
  EXPECT_EXIT(
      {
        SignalGuard guard(fileno(pty.output()));
        guard.setRestoreBytes("<restored>");
        stopEchoing(pty);
        std::raise(signal);
        std::_Exit(0);  // not reached when the signal ends the program
      },
      ::testing::KilledBySignal(signal), "");
  EXPECT_NE(pty.read().find("<restored>"), std::string::npos);
  EXPECT_TRUE(echoes(pty));
}

INSTANTIATE_TEST_SUITE_P(CrashSignals, SignalGuardDeathTest,
                         ::testing::Values(SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGQUIT));

TEST(SignalGuard, NotedSignalsWakeAndAreTakenOnce) {
  PseudoTerminal pty;
  SignalGuard guard(fileno(pty.output()));
  EXPECT_FALSE(readable(guard.wakeFd()));
  std::raise(SIGWINCH);
  EXPECT_TRUE(readable(guard.wakeFd()));
  guard.drainWake();
  EXPECT_FALSE(readable(guard.wakeFd()));
  // Draining the descriptor does not clear the flag: the resize is still there to be taken, once.
  EXPECT_TRUE(guard.takeResize());
  EXPECT_FALSE(guard.takeResize());

  std::raise(SIGCONT);
  EXPECT_TRUE(guard.takeContinue());
  EXPECT_FALSE(guard.takeStop());
  std::raise(SIGTSTP);  // noted, not stopping: the console stops when it looks
  EXPECT_TRUE(guard.takeStop());

  EXPECT_EQ(guard.endSignal(), 0);
  std::raise(SIGHUP);
  EXPECT_EQ(guard.endSignal(), SIGHUP);
}

// SIGXFSZ ends a process by default, so reaching SUCCEED is the whole test.
TEST(SignalGuard, AWritePastTheFileSizeLimitDoesNotEndTheProgram) {
  PseudoTerminal pty;
  SignalGuard guard(fileno(pty.output()));
  std::raise(SIGXFSZ);
  SUCCEED();
}

TEST(SignalGuard, TheHandlersBeforeComeBackAtTheEnd) {
  const int signals[] = {SIGWINCH, SIGTSTP, SIGSEGV, SIGXFSZ};
  struct sigaction before[4]{};
  // With a null new action sigaction only reports the current handler and changes nothing.
  for (int i = 0; i < 4; ++i) sigaction(signals[i], nullptr, &before[i]);
  PseudoTerminal pty;
  { SignalGuard guard(fileno(pty.output())); }
  for (int i = 0; i < 4; ++i) {
    struct sigaction after {};
    sigaction(signals[i], nullptr, &after);
    EXPECT_EQ(after.sa_handler, before[i].sa_handler) << "signal " << signals[i];
  }
}

}  // namespace
}  // namespace tallyup
