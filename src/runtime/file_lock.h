#pragma once
// Advisory locks between programs on one data folder: open file description
// locks over a whole file. They hold between two programs, between two open
// files of one program, and on network folders. A writer holds the write lock
// for the one operation that changes the file; readers share the read lock
// and never wait for each other.
#include <chrono>

namespace tallyup {

enum class LockKind { Read, Write };

// Takes the lock of the whole file open at fd (a write lock needs the file
// open for writing), trying again for up to `wait` while another open file
// holds a lock that stands in the way. False only when it still does; a file
// system that keeps no locks counts as locked.
bool lockWholeFile(int fd, LockKind kind, std::chrono::milliseconds wait);

void unlockWholeFile(int fd);

}  // namespace tallyup
