/*
 * Binds the replaceable file calls to the system's own.
 */
#include "runtime/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace tallyup {

// ::open takes its mode as a variadic argument; the lambda gives it a fixed signature.
FileCalls::FileCalls()
    : open([](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }),
      pwrite(::pwrite),
      fdatasync(::fdatasync),
      ftruncate(::ftruncate),
      rename(std::rename) {}

const FileCalls& systemFileCalls() {
  static const FileCalls calls;
  return calls;
}

}  // namespace tallyup
