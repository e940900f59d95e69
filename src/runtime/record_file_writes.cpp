// The writing side of RecordFile: a write that completes or is put back,
// and a transaction's changes with their undo journal.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "runtime/record_file.h"

namespace tallyup {

namespace {
// Changes in place are written in pieces of at most this many bytes.
constexpr std::size_t kLargestWrite = 1 << 20;
}  // namespace

bool RecordFile::startJournal(const std::string& master) {
  journalSize_ = size_;
  if (journal_.start(path_, fd_, size_, master, *calls_)) return true;
  fail(errno);
  return false;
}

bool RecordFile::journalDurable() {
  if (journal_.durable()) return true;
  fail(errno);
  return false;
}

void RecordFile::finishJournal(bool committed) {
  journal_.finish(committed);
  deferred_.clear();
  deferredWritten_ = false;
}

void RecordFile::leaveJournal() {
  journal_.leave();
  deferred_.clear();
  deferredWritten_ = false;
}

// Records that follow one another go in one write.
bool RecordFile::writeDeferred() {
  deferredWritten_ = deferredWritten_ || !deferred_.empty();
  RecordBytes run;
  off_t start = 0;
  for (auto change = deferred_.begin(); change != deferred_.end(); ++change) {
    if (run.empty()) start = change->first;
    run.insert(run.end(), change->second.begin(), change->second.end());
    const auto next = std::next(change);
    const bool follows =
        next != deferred_.end() && next->first == start + static_cast<off_t>(run.size());
    if (follows && run.size() < kLargestWrite) continue;
    if (!putBytes(run.data(), run.size(), start)) return false;
    run.clear();
  }
  return true;
}

bool RecordFile::nameInJournal(const std::string& member) {
  if (journal_.name(member)) return true;
  fail(errno);
  return false;
}

// A file opened for reading gets its descriptor for writing only when it is
// written: listings and every other reading work in a read-only folder.
bool RecordFile::writable() {
  if (fd_ < 0 || access_ == FileAccess::Read || access_ == FileAccess::ReadLocked) {
    problem_ = fd_ < 0 ? problem_ : FileProblem::ReadOnly;
    return false;
  }
  if (forWriting_) return true;
  const int fd = calls_->open(path_.c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) {
    fail(errno);
    return false;
  }
  ::close(fd_);
  fd_ = fd;
  forWriting_ = true;
  return true;
}

bool RecordFile::putBytes(const std::uint8_t* data, std::size_t size, off_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put =
        calls_->pwrite(fd_, data + done, size - done, offset + static_cast<off_t>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      fail(put < 0 ? errno : ENOSPC);
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

bool RecordFile::writeUnsynced(int n, const RecordBytes& data, Undo& undo) {
  if (n < 1 || !writable()) return false;
  RecordBytes record(static_cast<std::size_t>(length_), 0);
  std::copy_n(data.begin(), std::min(data.size(), record.size()), record.begin());
  const off_t offset = static_cast<off_t>(n - 1) * length_;
  undo.offset = offset;
  undo.oldSize = size_;
  const std::int64_t covered = std::clamp<std::int64_t>(size_ - offset, 0, length_);
  undo.old = readRecords(n, 1);
  undo.old.resize(static_cast<std::size_t>(covered));
  if (journal_.active() && offset < journalSize_) {
    // What the file held before: its old bytes are kept once, the change
    // waits for the commit.
    if (!deferred_.contains(offset)) {
      const auto before = std::min<std::int64_t>(journalSize_ - offset, length_);
      journal_.keep(offset, undo.old.data(), static_cast<std::size_t>(before));
    }
    deferred_[offset] = std::move(record);
    undo.deferred = true;
  } else if (journal_.active() && !journal_.durable()) {
    fail(errno);
    return false;
  } else if (!putBytes(record.data(), record.size(), offset)) {
    restore(undo);
    return false;
  }
  size_ = std::max<std::int64_t>(size_, offset + length_);
  return true;
}

bool RecordFile::sync() {
  if (fd_ < 0) return false;
  if (calls_->fdatasync(fd_) == 0) return true;
  fail(errno);
  return false;
}

bool RecordFile::restore(const Undo& undo) {
  if (fd_ < 0) return false;
  size_ = undo.oldSize;
  if (undo.deferred && !deferredWritten_) return true;  // never written
  // The problem that made the write fail stays the one to report.
  const FileProblem problem = problem_;
  bool ok = putBytes(undo.old.data(), undo.old.size(), undo.offset);
  // The record may have grown the file, in part or whole.
  if (undo.offset + length_ > undo.oldSize) ok = calls_->ftruncate(fd_, undo.oldSize) == 0 && ok;
  problem_ = problem;
  return ok;
}

bool RecordFile::syncRestored() {
  const FileProblem problem = problem_;
  const bool ok = fd_ >= 0 && calls_->fdatasync(fd_) == 0;
  problem_ = problem;
  return ok;
}

bool RecordFile::write(int n, const RecordBytes& data) {
  if (!lock()) return false;
  Undo undo;
  bool written = writeUnsynced(n, data, undo);
  if (written && !sync()) {
    restore(undo);
    written = false;
  }
  if (!written) syncRestored();
  unlock();
  return written;
}

}  // namespace tallyup
