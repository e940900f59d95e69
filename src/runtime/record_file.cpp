/*
 * Reads fixed-length records, numbered from 1, out of a file shared with other programs, and
 * manages the locks that keep them apart. Opening first settles a journal left beside the file,
 * then takes the size. Reads hold a lock just for their duration unless the object already has
 * one, and lay deferred changes over the stored bytes. If a left journal cannot be put back, reads
 * come from an image in memory until a write lock succeeds.
 */
#include "runtime/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <utility>

#include "runtime/fd_bytes.h"
#include "runtime/file_lock.h"
#include "runtime/file_lookup.h"

namespace tallyup {

// Rounds to the nearest whole record, and an exact half to the even count. With 10-byte records,
// 26 bytes count as 3; 25 bytes stay at 2, while 35 bytes become 4.
int recordCount(std::int64_t size, int recordLength) {
  if (recordLength <= 0 || size <= 0) return 0;
  const std::int64_t whole = size / recordLength;
  const std::int64_t twiceRest = 2 * (size % recordLength);
  const bool up = twiceRest > recordLength || (twiceRest == recordLength && whole % 2 == 1);
  return static_cast<int>(whole + (up ? 1 : 0));
}

RecordFile::RecordFile(const std::string& path, int recordLength, const FileCalls& calls)
    : RecordFile(path, recordLength, FileAccess::Create, calls) {}

RecordFile::RecordFile(const std::string& path, int recordLength, FileAccess access,
                       const FileCalls& calls)
    : length_(recordLength), access_(access), calls_(&calls) {
  path_ = existingOrGivenPath(path);
  forWriting_ = access == FileAccess::Create;
  const int flags = forWriting_ ? O_RDWR | O_CREAT : O_RDONLY;
  fd_ = calls_->open(path_.c_str(), flags | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    fail(errno);
    return;
  }
  struct stat info {};
  // A directory can be opened read-only without an error, so the kind of file is checked on the
  // open descriptor.
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    close();
    problem_ = FileProblem::NotAFile;
    return;
  }
  settle();
}

// A journal is put back only when its transaction is over: its program held
// the write lock till its end, and a program that is killed lets go of it.
// Under the read lock, no transaction is going on.
void RecordFile::settle() {
  // Each try for the lock is given no wait of its own, so one deadline covers both a busy file and
  // a journal that is still in use.
  constexpr std::chrono::milliseconds kNow{0}, kRetry{10};
  const auto until = std::chrono::steady_clock::now() + calls_->lockWait;
  for (;;) {
    if (lockWholeFile(fd_, LockKind::Read, kNow)) {
      // Leaves the loop with the read lock still held; the code after the loop relies on that.
      if (!journalBeside(path_)) break;
      unlockWholeFile(fd_);
      const LeftJournal left = putBackLeftJournal(path_, *calls_);
      if (left == LeftJournal::None) continue;
      // The image is built under the read lock, and the loop ends with that lock held here too.
      if (left == LeftJournal::NotPutBack && lockWholeFile(fd_, LockKind::Read, kNow)) {
        asTheyWere_ = bytesAsTheyWere(path_, fd_);
        break;
      }
    }
    // Past the deadline, a file that was to stay read-locked is closed, because it could not keep
    // that promise. With the other kinds of access it stays open and can still be read, with InUse
    // as the problem.
    if (std::chrono::steady_clock::now() >= until) {
      problem_ = FileProblem::InUse;
      if (access_ == FileAccess::ReadLocked) close();
      refresh();
      return;
    }
    std::this_thread::sleep_for(kRetry);
  }
  // The size is taken before the lock is let go, so that a writer respecting the lock cannot
  // change it in between.
  refresh();
  readLocked_ = access_ == FileAccess::ReadLocked;
  if (!readLocked_) unlockWholeFile(fd_);
}

RecordFile::~RecordFile() {
  close();
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : path_(std::move(other.path_)),
      length_(other.length_),
      fd_(std::exchange(other.fd_, -1)),
      access_(other.access_),
      forWriting_(other.forWriting_),
      locks_(std::exchange(other.locks_, 0)),
      size_(other.size_),
      problem_(other.problem_),
      calls_(other.calls_),
      journal_(std::move(other.journal_)),
      journalSize_(other.journalSize_),
      deferred_(std::move(other.deferred_)),
      deferredWritten_(other.deferredWritten_),
      readLocked_(std::exchange(other.readLocked_, false)),
      asTheyWere_(std::move(other.asTheyWere_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    // The descriptor held so far is closed first; overwritten, it would leak and keep its lock.
    // The source is left with -1, so its destructor closes nothing.
    close();
    path_ = std::move(other.path_);
    length_ = other.length_;
    fd_ = std::exchange(other.fd_, -1);
    access_ = other.access_;
    forWriting_ = other.forWriting_;
    locks_ = std::exchange(other.locks_, 0);
    size_ = other.size_;
    problem_ = other.problem_;
    calls_ = other.calls_;
    journal_ = std::move(other.journal_);
    journalSize_ = other.journalSize_;
    deferred_ = std::move(other.deferred_);
    deferredWritten_ = other.deferredWritten_;
    readLocked_ = std::exchange(other.readLocked_, false);
    asTheyWere_ = std::move(other.asTheyWere_);
  }
  return *this;
}

void RecordFile::close() {
  // Closing the file lets go of its lock.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // With the count at zero, an unlock() that comes after closing does nothing.
  locks_ = 0;
  readLocked_ = false;
}

void RecordFile::fail(int error) {
  problem_ = fileProblemOf(error);
}

int RecordFile::count() const {
  return recordCount(size_, length_);
}

// Leaves out a partial record at the end, which count() may round up: 26 bytes of 10-byte records
// are 2 here and 3 there.
int RecordFile::wholeRecords() const {
  return length_ > 0 ? static_cast<int>(size_ / length_) : 0;
}

bool RecordFile::damaged() const {
  return length_ > 0 && size_ % length_ != 0;
}

RecordBytes RecordFile::read(int n) const {
  return readRecords(n, 1);
}

RecordBytes RecordFile::readRecords(int first, int count) const {
  RecordBytes data;
  readRecordsInto(first, count, data);
  return data;
}

void RecordFile::readRecordsInto(int first, int count, RecordBytes& data) const {
  data.resize(static_cast<std::size_t>(std::max(count, 0)) * static_cast<std::size_t>(length_));
  // Record n starts at (n - 1) * length_, so record 3 of 128-byte records is at byte 256. The cast
  // comes before the multiplication, which would otherwise be done in int and could overflow.
  if (fd_ >= 0 && first >= 1)
    readAt(static_cast<off_t>(first - 1) * length_, data);
  else
    std::fill(data.begin(), data.end(), 0);
}

void RecordFile::readAt(off_t offset, RecordBytes& data) const {
  if (asTheyWere_) {
    // Clamped to the image's end: an offset beyond it copies nothing and the result is all zeros.
    const auto at = std::min(static_cast<std::size_t>(offset), asTheyWere_->size());
    const std::size_t part = std::min(data.size(), asTheyWere_->size() - at);
    std::copy_n(asTheyWere_->begin() + static_cast<std::ptrdiff_t>(at), part, data.begin());
    std::fill(data.begin() + static_cast<std::ptrdiff_t>(part), data.end(), 0);
    return;
  }
  // A writer that holds the lock is waited for; one that holds it past the
  // wait does not keep a screen from reading the file.
  const bool shared = !locked() && !readLocked_ && lockForReading();
  // pread may deliver less than asked, so it is repeated from where it stopped; the end of the
  // file or an error ends the loop.
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t got =
        ::pread(fd_, data.data() + done, data.size() - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  if (shared) unlockWholeFile(fd_);
  // The caller's buffer may still hold an earlier block, so the unread rest is cleared. Deferred
  // changes go in afterwards, or this would wipe those lying past the file's end.
  std::fill(data.begin() + static_cast<std::ptrdiff_t>(done), data.end(), 0);
  copyDeferred(data, offset);
}

std::optional<std::string> RecordFile::wholeBytes() const {
  if (asTheyWere_) return asTheyWere_;
  std::string bytes;
  if (!wholeBytesInPieces([&bytes](std::string_view piece) {
        bytes += piece;
        return true;
      }))
    return std::nullopt;
  return bytes;
}

bool RecordFile::wholeBytesInPieces(const std::function<bool(std::string_view)>& take) const {
  if (asTheyWere_) return take(*asTheyWere_);  // already held
  // Stricter than readAt(): without the lock nothing is read and the call fails.
  const bool shared = !locked() && !readLocked_;
  if (fd_ < 0 || (shared && !lockForReading())) return false;
  const bool read = blocksOf(fd_, take);
  if (shared) unlockWholeFile(fd_);
  return read;
}

// On true the caller has a read lock to let go of. A journal found on the way costs a second
// locking, so one call can wait twice.
bool RecordFile::lockForReading() const {
  if (!lockWholeFile(fd_, LockKind::Read, calls_->lockWait)) return false;
  if (!journalBeside(path_)) return true;
  unlockWholeFile(fd_);
  putBackLeftJournal(path_, *calls_);
  return lockWholeFile(fd_, LockKind::Read, calls_->lockWait);
}

// A transaction's own reads see its changes in place before they are written.
void RecordFile::copyDeferred(RecordBytes& data, off_t offset) const {
  const off_t end = offset + static_cast<off_t>(data.size());
  // Changes are found by their starting offset and cut at the end of data. For 20 bytes read from
  // offset 100, a 16-byte change at 110 lands at index 10 and gives its first 10 bytes.
  for (auto change = deferred_.lower_bound(offset);
       change != deferred_.end() && change->first < end; ++change) {
    const auto at = static_cast<std::size_t>(change->first - offset);
    const std::size_t part = std::min(change->second.size(), data.size() - at);
    std::copy_n(change->second.begin(), part, data.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

bool RecordFile::stillHolds(int first, const RecordBytes& seen) const {
  const auto records = static_cast<int>(seen.size() / static_cast<std::size_t>(length_));
  return readRecords(first, records) == seen;
}

void RecordFile::refresh() {
  struct stat info {};
  if (asTheyWere_)
    size_ = static_cast<std::int64_t>(asTheyWere_->size());
  else if (fd_ >= 0 && ::fstat(fd_, &info) == 0)
    size_ = info.st_size;
}

bool RecordFile::lock() {
  // A nested call just counts; the file's lock is taken by the outermost one, and each success
  // needs its own unlock().
  if (locks_ > 0) {
    ++locks_;
    return true;
  }
  if (!writable()) return false;
  if (!lockWholeFile(fd_, LockKind::Write, calls_->lockWait)) {
    problem_ = FileProblem::InUse;
    return false;
  }
  // Counted before the journal is looked at, so that unlock() has a hold to release if recovery
  // fails.
  locks_ = 1;
  if (journalBeside(path_) && !recoverFromJournal(path_, fd_, calls_->lockWait)) {
    // Written over, the half-done transaction could never be put back.
    unlock();
    problem_ = FileProblem::InUse;
    return false;
  }
  asTheyWere_.reset();  // put back now, if it was not
  // Another program may have changed the file's length before this lock was granted.
  refresh();
  return true;
}

// Compares only once the lock is held, so that no program respecting it can change the records
// between the check and the caller's write. On true the caller owes an unlock(); on false this
// call leaves no hold behind.
bool RecordFile::lockIfUnchanged(int first, const RecordBytes& seen) {
  if (!lock()) return false;
  if (stillHolds(first, seen)) return true;
  unlock();
  problem_ = FileProblem::Changed;
  return false;
}

void RecordFile::unlock() {
  if (locks_ > 0 && --locks_ == 0 && fd_ >= 0) unlockWholeFile(fd_);
}

}  // namespace tallyup
