#include "runtime/fd_bytes.h"

#include <unistd.h>

#include <cerrno>

namespace tallyup {

std::optional<std::string> bytesOf(int fd) {
  std::string bytes;
  char block[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, block, sizeof block, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    bytes.append(block, static_cast<std::size_t>(got));
    at += got;
  }
}

}  // namespace tallyup
