#pragma once
// Gives the terminal back however the program ends or stops. A crash
// (SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGQUIT) restores it from the handler,
// with the terminal modes and the bytes saved beforehand, and then ends the
// program as the signal would have. A request to end (SIGINT, SIGTERM,
// SIGHUP), a stop (SIGTSTP), a continue and a resize are only noted: the
// console acts on them at its next look, woken by the wake descriptor.
// One guard at a time.
#include <csignal>
#include <string>
#include <string_view>

namespace tallyup {

class SignalGuard {
 public:
  // Saves the modes of the terminal on fd as the ones to give back.
  explicit SignalGuard(int terminalFd);
  ~SignalGuard();
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

  // The bytes that give the terminal back its own state (mouse reports off,
  // normal cursor, the normal screen); longer ones are cut.
  void setRestoreBytes(std::string_view bytes);

  // Readable after any of the noted signals came.
  int wakeFd() const;
  // Empties the wake descriptor.
  void drainWake();

  // The signal that asked the program to end, or 0.
  int endSignal() const;
  // Each is true once after its signal came.
  bool takeStop();
  bool takeContinue();
  bool takeResize();

  // Stops the program as SIGTSTP would, and returns once it is continued.
  static void stopHere();
  // Sends the restore bytes and puts the saved modes back; safe in a handler.
  static void restoreTerminal();
};

}  // namespace tallyup
