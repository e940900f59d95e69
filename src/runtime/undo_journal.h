#pragma once
// What a transaction is changing in a record file, kept in a file beside it
// (its name + ".undo") from before its first byte changes until the change
// is on the disk: the file's size and identity, and the bytes before each
// change of what the file held. The next program that opens the file puts
// back what a journal left behind lists: the file is whole and as it was
// before the transaction.
//
// A transaction over several files keeps a journal for each. The first
// file's, the master, names the others before they change, and it is the
// first to go when the transaction is done: a journal left without its
// master's belongs to a transaction that was done (the program was killed
// while it took the journals away).
//
// What is covered:
// - A program killed at any point (SIGKILL, a crash): every change it made is
//   in the system's cache behind its journal entry, so the next program puts
//   back all of the transaction, or finds it done.
// - A power cut or a system crash, on a file system that keeps what was synced
//   (ext4, XFS, btrfs; a network folder whose server does): the journal's
//   header, the size that undoes every append, is synced (with its name in
//   the folder) before the file's first change; the bytes a transaction
//   changes in place are only written at its commit, after their old bytes
//   are synced in the journal; the file is synced before the master's journal
//   goes, and that going is synced before the commit says done. Every entry
//   is checked (undo_journal_format.h): what the cut left unwritten or stale
//   is never written into the file.
// What is not:
// - A disk that loses or alters synced blocks, or says a sync is done before
//   it is; a file changed behind the programs' backs while its journal stands
//   (only a file replaced under its name, or written well after its journal,
//   is known not to be the journal's file).
// - A write outside a transaction (RecordFile::write alone): a power cut may
//   leave that one record part written.
// - A file system that keeps no locks (then a live transaction's journal may
//   be taken for a left one).
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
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
  // The bytes at offset as they were before the transaction, for a change
  // written to the file only after durable().
  void keep(off_t offset, const std::uint8_t* bytes, std::size_t size);
  // Another file of the transaction, in the master's journal and on the disk
  // before that file changes.
  bool name(const std::string& member);
  // Everything kept so far written to the journal and synced, with the
  // journal's name in its folder: before the file changes on the disk.
  bool durable();
  // The transaction is on the disk, or put back: the journal goes.
  // `committed`: its going is synced too (the master's, at the commit).
  void finish(bool committed);
  // Let go of, but left on the disk: the file could not be put back, and the
  // next program to open it will.
  void leave();

 private:
  bool put(const std::string& bytes);

  std::string path_;
  int fd_ = -1;
  off_t end_ = 0;
  std::uint32_t chain_ = 0;  // the last entry's check, which the next runs on from
  std::string unwritten_;    // entries not yet in the journal
  bool unsynced_ = false;    // bytes in the journal not yet synced
  bool inFolder_ = false;    // the journal's name synced in its folder
  std::chrono::steady_clock::time_point lastWritten_{};
  const FileCalls* calls_ = nullptr;
};

// A journal a killed program left for the file at path, which this program
// holds open for writing at fd under the write lock: what it lists put back
// (the master's other files too, once their locks are had within the wait),
// and the journal gone. A journal that is not the file's (another file under
// its name, or one written well after the journal), or that was cut before
// its header was whole, is only taken away. True when there was none; false
// when it could not be put back, the journal then kept for the next try.
bool recoverFromJournal(const std::string& path, int fd, std::chrono::milliseconds wait);

// What opening a file found of a journal a killed program left.
enum class LeftJournal {
  None,        // none, or one put back: the file is whole
  Busy,        // a program holds the file's write lock: its transaction is alive
  NotPutBack,  // the file cannot be written (or written back) now
};
// Whether a journal stands beside the file.
bool journalBeside(const std::string& path);
// Puts back a journal left beside the file at path, taking the file's write
// lock when it can be had at once.
LeftJournal putBackLeftJournal(const std::string& path, const FileCalls& calls);
// The bytes of the file open at fd (under the read lock) as they were before
// the transaction of a journal left beside it that could not be put back;
// nothing when no journal of this file's lists a change.
std::optional<std::string> bytesAsTheyWere(const std::string& path, int fd);

}  // namespace tallyup
