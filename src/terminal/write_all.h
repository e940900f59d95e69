#pragma once
// Bytes for the terminal written whole: a write may take only part of them,
// or be interrupted by a signal. Safe in a signal handler: it calls only
// write().
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace tallyup {

// False when the terminal is gone: a write failed or took nothing.
inline bool writeAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// A text ending in a zero byte; none (a capability the terminal lacks) writes nothing.
inline bool writeAll(int fd, const char* text) {
  std::size_t size = 0;
  if (text != nullptr)
    while (text[size] != '\0') ++size;
  return writeAll(fd, text, size);
}

}  // namespace tallyup
