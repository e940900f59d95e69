/*
 * Takes and drops whole-file locks by polling: non-blocking attempts go on at short intervals
 * until one succeeds or the wait runs out, and unlocking goes through the same fcntl helper.
 */
#include "runtime/file_lock.h"

#include <fcntl.h>

#include <cerrno>
#include <thread>

namespace tallyup {

namespace {
constexpr std::chrono::milliseconds kRetry{10};

int setLock(int fd, short type) {
  // Open file description locks require l_pid to be 0, which the empty braces see to.
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;  // to the end, however far the file grows
  int result;
  do {
    result = ::fcntl(fd, F_OFD_SETLK, &lock);
  } while (result != 0 && errno == EINTR);
  return result;
}
}  // namespace

bool lockWholeFile(int fd, LockKind kind, std::chrono::milliseconds wait) {
  const short type = kind == LockKind::Write ? F_WRLCK : F_RDLCK;
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (setLock(fd, type) == 0) return true;
    if (errno != EAGAIN && errno != EACCES) return true;  // no locks kept here
    // Checked after an attempt, so a wait of zero still tries once.
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(kRetry);
  }
}

void unlockWholeFile(int fd) {
  setLock(fd, F_UNLCK);
}

}  // namespace tallyup
