#pragma once
// The system calls through which the data files are changed. A test puts its
// own in place to make a write stop part-way, the disk sync fail or a file
// refuse to open for writing, or to wait less for a file another program
// holds; everything else uses the system's.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>

namespace tallyup {

struct FileCalls {
  std::function<int(const char* path, int flags, mode_t mode)> open;
  std::function<ssize_t(int fd, const void* data, std::size_t size, off_t offset)> pwrite;
  std::function<int(int fd)> fdatasync;
  std::function<int(int fd, off_t length)> ftruncate;
  std::function<int(const char* from, const char* to)> rename;
  // How long a lock another program holds is waited for before the file is
  // said to be in use.
  std::chrono::milliseconds lockWait{1500};

  // The system's own calls.
  FileCalls();
};

const FileCalls& systemFileCalls();

}  // namespace tallyup
