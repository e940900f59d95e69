#pragma once
// What a transaction is changing in a record file, kept in a file beside it
// (its name + ".undo") from before its first byte changes until the change
// is on the disk. A program killed in the middle leaves the journal behind,
// and the next program that opens the file puts back what it lists: the file
// is whole and as it was before the transaction.
//
// A transaction over several files keeps a journal for each. The first
// file's, the master, names the others before they change, and it is the
// first to go when the transaction is done: a journal left without its
// master's belongs to a transaction that was done (the program was killed
// while it took the journals away).
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/file_calls.h"

namespace tallyup {

std::string undoJournalPath(const std::string& path);

class UndoJournal {
 public:
  UndoJournal() = default;
  ~UndoJournal();
  UndoJournal(const UndoJournal&) = delete;
  UndoJournal& operator=(const UndoJournal&) = delete;
  UndoJournal(UndoJournal&& other) noexcept;
  UndoJournal& operator=(UndoJournal&& other) noexcept;

  bool active() const { return fd_ >= 0; }
  // Starts the journal of the file at `path`, open at fd and `size` bytes
  // long now, under its write lock; `master` is the first file of the
  // transaction, empty for that file itself. False (errno says why) when it
  // cannot be written.
  bool start(const std::string& path, int fd, std::int64_t size, const std::string& master,
             const FileCalls& calls);
  // The bytes at offset as they are before a write changes them.
  bool keep(off_t offset, const std::uint8_t* bytes, std::size_t size);
  // Another file of the transaction, in the master's journal before it changes.
  bool name(const std::string& member);
  // The transaction is on the disk, or put back: the journal goes.
  void finish();

 private:
  bool put(const std::string& bytes);

  std::string path_;
  int fd_ = -1;
  off_t end_ = 0;
  const FileCalls* calls_ = nullptr;
};

// A journal a killed program left for the file at path, which this program
// holds open for writing at fd under the write lock: what it lists put back
// (the master's other files too, once their locks are had within the wait),
// and the journal gone. A journal that is not the file's (another file under
// its name, or one written well after the journal) is only taken away. True when there was none;
// false when it could not be put back, the journal then kept for the next try.
bool recoverFromJournal(const std::string& path, int fd, std::chrono::milliseconds wait);

}  // namespace tallyup
