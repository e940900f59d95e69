#pragma once
// Random-access files of fixed-length records, numbered from 1, without a
// header: the count is the file size divided by the record length (rounded,
// halves to the even neighbour), record n lies at (n - 1) x length, and bytes
// past the end read as zeros. A file is opened and closed inside one
// operation; the object closes it.
//
// A write either completes and is on the disk, or leaves the file as it was:
// when it stops part-way (disk full, the file size limit) or the sync fails,
// the bytes it covered are put back and the file is cut to its old length.
//
// Two programs may work on one file: a write happens under the file's write
// lock, and reads share its read lock, so that a reader sees a change whole
// or not at all. A file is opened as a writer left it: a writer that holds it
// is waited for, and what a program killed in a transaction left half done
// is put back first (or, where the file cannot be written, read as it was).
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/file_calls.h"
#include "runtime/file_problem.h"
#include "runtime/undo_journal.h"

namespace tallyup {

using RecordBytes = std::vector<std::uint8_t>;

enum class FileAccess {
  Read,  // only read; never created, never written
  // Only read, as one: under the read lock from the open to the close, so
  // that writers wait and a report or a copy never takes in a change half
  // done. Not open (problem() InUse) when a writer held it past the wait.
  ReadLocked,
  Update,  // read, and opened for writing at the first write; never created
  Create,  // read and written; created empty when missing
};

// file size / record length, rounded to the nearest whole record, a half
// record to the even neighbour.
int recordCount(std::int64_t size, int recordLength);

class RecordFile {
 public:
  // Read and write, created empty when missing. An existing file whose name
  // differs only in letter case is used. Check isOpen(): a file that cannot be
  // opened is reported (problem()), not thrown. A file that a writer held
  // past the wait is open as it is, with problem() InUse (except ReadLocked).
  RecordFile(const std::string& path, int recordLength, const FileCalls& calls = systemFileCalls());
  RecordFile(const std::string& path, int recordLength, FileAccess access,
             const FileCalls& calls = systemFileCalls());
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;

  bool isOpen() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }
  int recordLength() const { return length_; }
  std::int64_t size() const { return size_; }
  FileProblem problem() const { return problem_; }

  // The number of records (recordCount of the size).
  int count() const;
  // The records that are there whole; fewer than count() in a damaged file.
  int wholeRecords() const;
  // True when the size is not a whole number of records.
  bool damaged() const;

  // Record n (1-based); bytes past the end of the file read as zeros.
  RecordBytes read(int n) const;
  // Records first .. first + count - 1 in one read, for the reports that go
  // through a whole file; bytes past the end read as zeros.
  RecordBytes readRecords(int first, int count) const;
  // The same into data, whose storage is kept: a report reads block after
  // block into one.
  void readRecordsInto(int first, int count, RecordBytes& data) const;
  // Every byte of the file as one read sees it, for a copy; nothing when it
  // cannot be read or a writer held it past the wait.
  std::optional<std::string> wholeBytes() const;
  // The same bytes in pieces, handed to take in order, for a file too long to
  // hold; false when they cannot all be read, take says no or a writer held
  // the file past the wait.
  bool wholeBytesInPieces(const std::function<bool(std::string_view piece)>& take) const;
  // Writes record n (shorter data is padded with zero bytes) and puts it on
  // the disk before returning, under the write lock. False, with the file as
  // it was, when the lock, the write or the sync failed.
  bool write(int n, const RecordBytes& data);

  // The write lock, held until as many unlock() calls: another program that
  // writes the file, or reads it, waits. The size is read afresh when the
  // lock is taken, so that the count and every record read under it are what
  // the file holds now. False when the file cannot be opened for writing or
  // another program held the lock past the wait (problem() InUse).
  bool lock();
  void unlock();
  bool locked() const { return locks_ > 0; }
  // The size read afresh: what a file kept open from one operation to the
  // next holds now.
  void refresh();
  // Whether records first, first + 1 ... still hold the bytes read from them
  // earlier. Under the lock, false means another program changed them.
  bool stillHolds(int first, const RecordBytes& seen) const;
  // lock(), and only while the records still hold what was seen: false, with
  // nothing held and problem() Changed, when another program changed them.
  bool lockIfUnchanged(int first, const RecordBytes& seen);

  // What one write changed, to put it back.
  struct Undo {
    off_t offset = 0;
    RecordBytes old;  // the bytes the record covered, as far as the file went
    std::int64_t oldSize = 0;
    bool deferred = false;  // a change in place, kept for writeDeferred()
  };
  // write() without the sync and the lock, for a transaction that holds the
  // lock and syncs once at its end. A failed write has already been put back.
  // With the journal started, a record the file held before the transaction
  // is changed in place only by writeDeferred() (reads see the change at
  // once), its old bytes kept for the journal; a record past that end is
  // written at once, the journal made durable first.
  bool writeUnsynced(int n, const RecordBytes& data, Undo& undo);
  // The undo journal of a transaction, under the lock (UndoJournal): started
  // before its first write (`master` names the transaction's first file,
  // empty for that one), naming the transaction's other files in the first
  // one's, made durable before the changes in place are written, and
  // finished once the writes are on the disk or put back (`committed`: the
  // commit's end; the master's going is synced), or left for the next
  // program when they could not be put back.
  bool startJournal(const std::string& master);
  bool journaling() const { return journal_.active(); }
  bool nameInJournal(const std::string& member);
  bool journalDurable();
  void finishJournal(bool committed);
  void leaveJournal();
  // The changes in place of the transaction written into the file.
  bool writeDeferred();
  bool sync();
  // Puts back what the write of the undo changed (the latest change first),
  // not yet synced; problem() keeps saying why the write failed.
  bool restore(const Undo& undo);
  // sync() after restores, keeping problem().
  bool syncRestored();

  void close();

 private:
  bool writable();
  bool putBytes(const std::uint8_t* data, std::size_t size, off_t offset);
  void fail(int error);
  // The file as a writer left it, under the read lock (kept for ReadLocked).
  void settle();
  // The read lock for one read, a journal a killed program left since the
  // open put back first. False when a writer held it past the wait.
  bool lockForReading() const;
  // The file's bytes from offset into data, zeros past its end.
  void readAt(off_t offset, RecordBytes& data) const;
  void copyDeferred(RecordBytes& data, off_t offset) const;

  std::string path_;
  int length_ = 0;
  int fd_ = -1;
  FileAccess access_ = FileAccess::Create;
  bool forWriting_ = false;
  int locks_ = 0;
  std::int64_t size_ = 0;
  FileProblem problem_ = FileProblem::None;
  const FileCalls* calls_ = &systemFileCalls();
  UndoJournal journal_;
  std::int64_t journalSize_ = 0;  // the size when the journal started
  // The transaction's changes in place by offset, and whether writeDeferred() began.
  std::map<off_t, RecordBytes> deferred_;
  bool deferredWritten_ = false;
  bool readLocked_ = false;
  // The file as it was before a transaction a killed program left, which
  // could not be put back.
  std::optional<std::string> asTheyWere_;
};

}  // namespace tallyup
