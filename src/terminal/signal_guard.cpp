/*
 * Turns signals into flags the program reads when it is ready, and lets a crash give the terminal
 * back before it ends the program. A handler receives only the signal number, so the state lives
 * in variables shared by the whole file, which is why there can be one guard at a time. The
 * constructor fills them before it installs a handler; the destructor puts the old actions back
 * before it closes the pipe the handlers write to.
 */
#include "terminal/signal_guard.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "terminal/write_all.h"

namespace tallyup {

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGQUIT};
constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kNotedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGWINCH};
// A signal handled below must also be listed here: this list alone decides which actions are saved
// and later put back, and previous[] follows its order.
constexpr int kAllSignals[] = {SIGSEGV, SIGBUS, SIGFPE,  SIGABRT, SIGQUIT,  SIGINT,
                               SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGWINCH, SIGXFSZ};
constexpr std::size_t kSignalCount = std::size(kAllSignals);

// What the handlers use, set up before they are installed.
int terminalFd = -1;
termios shellModes{};
bool haveShellModes = false;
char restoreBytes[512];
volatile std::sig_atomic_t restoreLength = 0;
int wakePipe[2] = {-1, -1};

volatile std::sig_atomic_t endRequest = 0;
volatile std::sig_atomic_t stopRequest = 0;
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t resizedFlag = 0;

struct sigaction previous[kSignalCount];
bool guarding = false;

// The interrupted code may be about to read errno, so it is kept. The write end does not block: on
// a full pipe the write fails, but the pipe is readable already and no wake-up is lost.
void wake() {
  const int saved = errno;
  const char byte = 0;
  [[maybe_unused]] ssize_t ignored = ::write(wakePipe[1], &byte, 1);
  errno = saved;
}

extern "C" void onCrash(int signal) {
  SignalGuard::restoreTerminal();
  // SA_RESETHAND put the default action back: the signal, raised again, ends
  // the program once this handler returns (a fault simply happens again).
  ::raise(signal);
}

extern "C" void onNoted(int signal) {
  switch (signal) {
    case SIGTSTP:
      stopRequest = 1;
      break;
    case SIGCONT:
      continued = 1;
      break;
    case SIGWINCH:
      resizedFlag = 1;
      break;
    default:
      endRequest = signal;
      break;
  }
  wake();
}

void install(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
}

// The flag is cleared before the caller acts, so a signal that comes during that work sets it
// again and gets its own turn.
bool take(volatile std::sig_atomic_t& flag) {
  if (!flag) return false;
  flag = 0;
  return true;
}

}  // namespace

SignalGuard::SignalGuard(int fd) {
  if (guarding) throw std::logic_error("one signal guard at a time");
  if (::pipe(wakePipe) != 0) throw std::runtime_error("no pipe for the signal guard");
  for (int end : wakePipe) {
    ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    ::fcntl(end, F_SETFD, FD_CLOEXEC);
  }
  terminalFd = fd;
  haveShellModes = ::tcgetattr(fd, &shellModes) == 0;
  restoreLength = 0;
  endRequest = 0;
  stopRequest = 0;
  continued = 0;
  resizedFlag = 0;
  for (std::size_t i = 0; i < kSignalCount; ++i) ::sigaction(kAllSignals[i], nullptr, &previous[i]);
  for (int signal : kCrashSignals) install(signal, onCrash, SA_RESETHAND);
  for (int signal : kNotedSignals) install(signal, onNoted, 0);
  // A write past the file size limit fails with an error instead of ending the program.
  install(SIGXFSZ, SIG_IGN, 0);
  guarding = true;
}

SignalGuard::~SignalGuard() {
  for (std::size_t i = 0; i < kSignalCount; ++i) ::sigaction(kAllSignals[i], &previous[i], nullptr);
  restoreLength = 0;
  for (int& end : wakePipe) {
    ::close(end);
    end = -1;
  }
  guarding = false;
}

void SignalGuard::setRestoreBytes(std::string_view bytes) {
  // With the length at zero, a crash during the copy sends no bytes rather than a mix of old and
  // new ones.
  restoreLength = 0;
  const std::size_t length = std::min(bytes.size(), sizeof restoreBytes);
  std::memcpy(restoreBytes, bytes.data(), length);
  restoreLength = static_cast<std::sig_atomic_t>(length);
}

int SignalGuard::wakeFd() const {
  return wakePipe[0];
}

// Call this before reading the flags: a signal that comes after the drain then leaves its byte for
// the next poll.
void SignalGuard::drainWake() {
  char buffer[64];
  while (::read(wakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

int SignalGuard::endSignal() const {
  return endRequest;
}

bool SignalGuard::takeStop() {
  return take(stopRequest);
}

bool SignalGuard::takeContinue() {
  return take(continued);
}

bool SignalGuard::takeResize() {
  return take(resizedFlag);
}

void SignalGuard::stopHere() {
  // onNoted would only set the flag again, so the default action must be in place for the raise to
  // stop the program.
  install(SIGTSTP, SIG_DFL, 0);
  ::raise(SIGTSTP);  // stops here until continued
  install(SIGTSTP, onNoted, 0);
}

void SignalGuard::restoreTerminal() {
  if (terminalFd < 0) return;
  writeAll(terminalFd, restoreBytes, static_cast<std::size_t>(restoreLength));
  if (haveShellModes) ::tcsetattr(terminalFd, TCSADRAIN, &shellModes);
}

}  // namespace tallyup
