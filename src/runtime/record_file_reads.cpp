// RecordFile's reads: a record, a block of records, and whether records
// still hold what was read from them.
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "runtime/file_lock.h"
#include "runtime/record_file.h"
#include "runtime/undo_journal.h"

namespace tallyup {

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
  if (fd_ >= 0 && first >= 1)
    readAt(static_cast<off_t>(first - 1) * length_, data);
  else
    std::fill(data.begin(), data.end(), 0);
}

void RecordFile::readAt(off_t offset, RecordBytes& data) const {
  if (asTheyWere_) {
    const auto at = std::min(static_cast<std::size_t>(offset), asTheyWere_->size());
    const std::size_t part = std::min(data.size(), asTheyWere_->size() - at);
    std::copy_n(asTheyWere_->begin() + static_cast<std::ptrdiff_t>(at), part, data.begin());
    std::fill(data.begin() + static_cast<std::ptrdiff_t>(part), data.end(), 0);
    return;
  }
  // A writer that holds the lock is waited for; one that holds it past the
  // wait does not keep a screen from reading the file.
  const bool shared = !locked() && !readLocked_ && lockForReading();
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t got =
        ::pread(fd_, data.data() + done, data.size() - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  if (shared) unlockWholeFile(fd_);
  std::fill(data.begin() + static_cast<std::ptrdiff_t>(done), data.end(), 0);
  copyDeferred(data, offset);
}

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

}  // namespace tallyup
