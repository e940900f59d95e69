#include "runtime/undo_journal.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

#include "runtime/fd_bytes.h"
#include "runtime/file_lock.h"
#include "runtime/folder_sync.h"
#include "runtime/undo_journal_format.h"

namespace tallyup {

namespace {
// A file written this much later than its journal was written again after
// the transaction died (put back from a copy, say): the journal is not its.
constexpr time_t kLaterSeconds = 2;
// How often a transaction that goes on changing its file marks its journal
// with the time, so that the file is never that much later than its journal.
constexpr auto kStillGoingEvery = std::chrono::seconds(1);

struct Identity {
  FileIdentity file;
  time_t modified = 0;
};
std::optional<Identity> identityOf(int fd) {
  struct statx info {};
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_MTIME | STATX_BTIME, &info) != 0)
    return std::nullopt;
  Identity id;
  id.file.device = (std::uint64_t{info.stx_dev_major} << 32) | info.stx_dev_minor;
  id.file.inode = info.stx_ino;
  if ((info.stx_mask & STATX_BTIME) != 0)
    id.file.born =
        static_cast<std::uint64_t>(info.stx_btime.tv_sec) * 1000000000u + info.stx_btime.tv_nsec;
  id.modified = info.stx_mtime.tv_sec;
  return id;
}

struct Journal {
  JournalContents contents;
  time_t written = 0;  // when the journal was last written
};

// Nothing when there is no journal; one not started when it was cut off
// before its header was whole (then the file was not changed yet). A journal
// that cannot be read sets `unreadable`.
std::optional<Journal> readJournal(const std::string& path, bool& unreadable) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  unreadable = fd < 0 && errno != ENOENT;
  if (fd < 0) return std::nullopt;
  const std::optional<Identity> own = identityOf(fd);
  const std::optional<std::string> bytes = bytesOf(fd);
  ::close(fd);
  unreadable = !own || !bytes;
  if (unreadable) return std::nullopt;
  return Journal{decodeJournal(*bytes, own->file), own->modified};
}

// Whether the journal was written for the file open at fd, as it is now.
bool journalOf(const Journal& journal, int fd) {
  const std::optional<Identity> file = identityOf(fd);
  return file && file->file == journal.contents.header.file &&
         file->modified <= journal.written + kLaterSeconds;
}

// The kept bytes put back over the file's (the latest first, so that the
// first kept of a place wins), the file cut to its size.
void applyKept(std::string& bytes, const JournalContents& contents) {
  bytes.resize(static_cast<std::size_t>(contents.header.size), '\0');
  for (auto k = contents.kept.rbegin(); k != contents.kept.rend(); ++k)
    bytes.replace(static_cast<std::size_t>(k->offset), k->bytes.size(), k->bytes);
}

// The same on the file itself, and on the disk. A journal cut off in its
// header was made before any change.
bool putBack(int fd, const JournalContents& contents) {
  if (!contents.started) return true;
  bool ok = true;
  for (auto k = contents.kept.rbegin(); k != contents.kept.rend(); ++k) {
    for (std::size_t done = 0; ok && done < k->bytes.size();) {
      const ssize_t put = ::pwrite(fd, k->bytes.data() + done, k->bytes.size() - done,
                                   k->offset + static_cast<off_t>(done));
      if (put < 0 && errno == EINTR) continue;
      ok = put > 0;
      if (ok) done += static_cast<std::size_t>(put);
    }
  }
  return ok && ::ftruncate(fd, contents.header.size) == 0 && ::fdatasync(fd) == 0;
}

// The journal's file put back, when the journal is the file's.
bool putBackOwn(int fd, const Journal& journal) {
  return !journalOf(journal, fd) || putBack(fd, journal.contents);
}

// The journal gone, and that on the disk: a journal that came back after a
// power cut would undo what was written since.
bool removeJournal(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
  syncFolderOf(path);
  return true;
}

std::uint64_t drawnNumber() {
  std::uint64_t drawn = 0;
  if (::getrandom(&drawn, sizeof drawn, GRND_NONBLOCK) != sizeof drawn)
    drawn =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(::getpid());
  return drawn;
}
}  // namespace

std::string undoJournalPath(const std::string& path) {
  return path + ".undo";
}

bool journalBeside(const std::string& path) {
  return ::access(undoJournalPath(path).c_str(), F_OK) == 0;
}

// --- writing

UndoJournal::~UndoJournal() {
  if (fd_ >= 0) ::close(fd_);
}

UndoJournal::UndoJournal(UndoJournal&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      end_(other.end_),
      chain_(other.chain_),
      unwritten_(std::move(other.unwritten_)),
      unsynced_(other.unsynced_),
      inFolder_(other.inFolder_),
      lastWritten_(other.lastWritten_),
      calls_(other.calls_) {}

UndoJournal& UndoJournal::operator=(UndoJournal&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
    end_ = other.end_;
    chain_ = other.chain_;
    unwritten_ = std::move(other.unwritten_);
    unsynced_ = other.unsynced_;
    inFolder_ = other.inFolder_;
    lastWritten_ = other.lastWritten_;
    calls_ = other.calls_;
  }
  return *this;
}

bool UndoJournal::start(const std::string& path, int fd, std::int64_t size,
                        const std::string& master, const FileCalls& calls) {
  calls_ = &calls;
  path_ = undoJournalPath(path);
  end_ = 0;
  unwritten_.clear();
  inFolder_ = false;
  // Readable by whoever may write the file: any of them may have to recover it.
  fd_ = calls.open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) return false;
  const std::optional<Identity> file = identityOf(fd);
  const std::optional<Identity> own = identityOf(fd_);
  if (!file || !own) {
    finish(false);
    return false;
  }
  JournalHeader header;
  header.drawn = drawnNumber();
  header.size = size;
  header.file = file->file;
  header.journal = own->file;
  // The master by its full name: a program started elsewhere may recover it.
  std::error_code error;
  header.master = master.empty() ? "" : std::filesystem::absolute(master, error).string();
  if (put(encodeJournalHeader(header, chain_))) return true;
  const int saved = errno;
  finish(false);
  errno = saved;
  return false;
}

void UndoJournal::keep(off_t offset, const std::uint8_t* bytes, std::size_t size) {
  unwritten_ +=
      encodeKeptBytes(offset, std::string(reinterpret_cast<const char*>(bytes), size), chain_);
}

bool UndoJournal::name(const std::string& member) {
  std::error_code error;
  unwritten_ += encodeMember(std::filesystem::absolute(member, error).string(), chain_);
  return durable();
}

bool UndoJournal::durable() {
  if (fd_ < 0) return false;
  // A transaction that goes on changing the file keeps its journal's time up.
  if (std::chrono::steady_clock::now() - lastWritten_ >= kStillGoingEvery)
    unwritten_ += encodeStillGoing(chain_);
  if (!unwritten_.empty()) {
    if (!put(unwritten_)) return false;
    unwritten_.clear();
  }
  if (unsynced_) {
    if (calls_->fdatasync(fd_) != 0) return false;
    unsynced_ = false;
  }
  if (!inFolder_) {
    syncFolderOf(path_, *calls_);
    inFolder_ = true;
  }
  return true;
}

void UndoJournal::finish(bool committed) {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(path_.c_str());
  if (committed) syncFolderOf(path_, *calls_);
}

void UndoJournal::leave() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool UndoJournal::put(const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t put = calls_->pwrite(fd_, bytes.data() + done, bytes.size() - done, end_);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(put);
    end_ += put;
  }
  unsynced_ = true;
  lastWritten_ = std::chrono::steady_clock::now();
  return true;
}

// --- putting back

bool recoverFromJournal(const std::string& path, int fd, std::chrono::milliseconds wait) {
  const std::string own = undoJournalPath(path);
  bool unreadable = false;
  const std::optional<Journal> journal = readJournal(own, unreadable);
  if (!journal) return !unreadable;
  const std::string& master = journal->contents.header.master;
  if (!master.empty()) {
    // A file of a transaction whose master journal is gone was done.
    if (journalBeside(master) && !putBackOwn(fd, *journal)) return false;
    return removeJournal(own);
  }
  // The other files first: the master's journal goes last, so that theirs
  // are never taken for a transaction that was done.
  for (const std::string& member : journal->contents.members) {
    const int other = ::open(member.c_str(), O_RDWR | O_CLOEXEC);
    if (other < 0 && errno == ENOENT) continue;
    if (other < 0) return false;
    bool ok = lockWholeFile(other, LockKind::Write, wait);
    const std::optional<Journal> theirs =
        ok ? readJournal(undoJournalPath(member), unreadable) : std::nullopt;
    ok = ok && !unreadable;
    if (ok && theirs) ok = putBackOwn(other, *theirs) && removeJournal(undoJournalPath(member));
    ::close(other);
    if (!ok) return false;
  }
  return putBackOwn(fd, *journal) && removeJournal(own);
}

LeftJournal putBackLeftJournal(const std::string& path, const FileCalls& calls) {
  if (!journalBeside(path)) return LeftJournal::None;
  const int fd = calls.open(path.c_str(), O_RDWR | O_CLOEXEC, 0);
  if (fd < 0) return errno == ENOENT ? LeftJournal::None : LeftJournal::NotPutBack;
  LeftJournal found = LeftJournal::Busy;
  if (lockWholeFile(fd, LockKind::Write, std::chrono::milliseconds(0)))
    found =
        recoverFromJournal(path, fd, calls.lockWait) ? LeftJournal::None : LeftJournal::NotPutBack;
  ::close(fd);
  return found;
}

std::optional<std::string> bytesAsTheyWere(const std::string& path, int fd) {
  bool unreadable = false;
  const std::optional<Journal> journal = readJournal(undoJournalPath(path), unreadable);
  if (!journal || !journal->contents.started || !journalOf(*journal, fd)) return std::nullopt;
  const std::string& master = journal->contents.header.master;
  if (!master.empty() && !journalBeside(master)) return std::nullopt;
  std::optional<std::string> bytes = bytesOf(fd);
  if (bytes) applyKept(*bytes, journal->contents);
  return bytes;
}

}  // namespace tallyup
