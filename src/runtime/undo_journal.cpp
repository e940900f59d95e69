#include "runtime/undo_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/file_lock.h"

namespace tallyup {

namespace {
const std::string kMagic = "TALLYUP UNDO 1\n";
// A file written this much later than its journal was written again after
// the transaction died (put back from a copy, say): the journal is not its.
constexpr time_t kLaterSeconds = 2;
constexpr char kKept = 'K';
constexpr char kMember = 'N';

void putNumber(std::string& out, std::uint64_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

std::string withLength(const std::string& text) {
  std::string out;
  putNumber(out, text.size(), 4);
  return out + text;
}

// Reads what a journal holds; a part cut off at its end was never followed
// by a change of the file.
struct Reader {
  const std::string& bytes;
  std::size_t at = 0;
  bool number(std::uint64_t& value, int size) {
    if (bytes.size() - at < static_cast<std::size_t>(size)) return false;
    value = 0;
    for (int k = 0; k < size; ++k)
      value |= std::uint64_t{static_cast<unsigned char>(bytes[at++])} << (8 * k);
    return true;
  }
  bool text(std::string& out) {
    std::uint64_t size = 0;
    if (!number(size, 4) || bytes.size() - at < size) return false;
    out = bytes.substr(at, size);
    at += size;
    return true;
  }
};

struct Kept {
  off_t offset;
  std::string bytes;
};

struct Journal {
  bool started = false;  // its header is whole: the file may have been changed
  std::int64_t size = 0;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t born = 0;  // the file's birth time where the file system keeps one
  std::string master;
  std::vector<std::string> members;
  std::vector<Kept> kept;
};

// Nothing when there is no journal; an empty one when it was cut off before
// its header was whole (then the file was not changed yet). A journal that
// cannot be read sets `unreadable`.
std::optional<Journal> readJournal(const std::string& path, bool& unreadable) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  unreadable = fd < 0 && errno != ENOENT;
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char block[1 << 16];
  for (ssize_t got; (got = ::read(fd, block, sizeof block)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      unreadable = true;
      break;
    }
    bytes.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (unreadable) return std::nullopt;
  Journal journal;
  Reader in{bytes};
  std::uint64_t size = 0;
  if (bytes.compare(0, kMagic.size(), kMagic) != 0) return journal;
  in.at = kMagic.size();
  if (!in.number(size, 8) || !in.number(journal.device, 8) || !in.number(journal.inode, 8) ||
      !in.number(journal.born, 8) || !in.text(journal.master))
    return Journal{};
  journal.size = static_cast<std::int64_t>(size);
  journal.started = true;
  while (in.at < bytes.size()) {
    const char kind = bytes[in.at++];
    std::uint64_t offset = 0;
    std::string text;
    if (kind == kMember && in.text(text)) {
      journal.members.push_back(text);
    } else if (kind == kKept && in.number(offset, 8) && in.text(text)) {
      journal.kept.push_back({static_cast<off_t>(offset), text});
    } else {
      break;
    }
  }
  return journal;
}

// The kept bytes written back, the latest first, and the file cut to its
// size. A journal cut off in its header was made before any change.
bool putBack(int fd, const Journal& journal) {
  if (!journal.started) return true;
  bool ok = true;
  for (auto k = journal.kept.rbegin(); k != journal.kept.rend(); ++k) {
    for (std::size_t done = 0; ok && done < k->bytes.size();) {
      const ssize_t put = ::pwrite(fd, k->bytes.data() + done, k->bytes.size() - done,
                                   k->offset + static_cast<off_t>(done));
      if (put < 0 && errno == EINTR) continue;
      ok = put > 0;
      if (ok) done += static_cast<std::size_t>(put);
    }
  }
  return ok && ::ftruncate(fd, journal.size) == 0 && ::fdatasync(fd) == 0;
}

bool exists(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0;
}

// Which file is open at fd: its device, its inode and, since an inode may be
// used again at once for a file made in a deleted one's place, its birth time
// in nanoseconds (0 where the file system keeps none).
struct FileIdentity {
  std::uint64_t device = 0, inode = 0, born = 0;
  time_t modified = 0;
};
std::optional<FileIdentity> identityOf(int fd) {
  struct statx info {};
  if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_MTIME | STATX_BTIME, &info) != 0)
    return std::nullopt;
  FileIdentity id;
  id.device = (std::uint64_t{info.stx_dev_major} << 32) | info.stx_dev_minor;
  id.inode = info.stx_ino;
  if ((info.stx_mask & STATX_BTIME) != 0)
    id.born =
        static_cast<std::uint64_t>(info.stx_btime.tv_sec) * 1000000000u + info.stx_btime.tv_nsec;
  id.modified = info.stx_mtime.tv_sec;
  return id;
}

// Whether the journal was written for the file open at fd, as it is now.
bool journalOf(const Journal& journal, int fd, const std::string& journalPath) {
  const std::optional<FileIdentity> file = identityOf(fd);
  struct stat written {};
  if (!file || ::stat(journalPath.c_str(), &written) != 0) return false;
  return file->device == journal.device && file->inode == journal.inode &&
         file->born == journal.born && file->modified <= written.st_mtim.tv_sec + kLaterSeconds;
}

// The journal's file put back, when the journal is the file's.
bool putBackOwn(int fd, const Journal& journal, const std::string& journalPath) {
  return !journalOf(journal, fd, journalPath) || putBack(fd, journal);
}
}  // namespace

std::string undoJournalPath(const std::string& path) {
  return path + ".undo";
}

UndoJournal::~UndoJournal() {
  if (fd_ >= 0) ::close(fd_);
}

UndoJournal::UndoJournal(UndoJournal&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      end_(other.end_),
      calls_(other.calls_) {}

UndoJournal& UndoJournal::operator=(UndoJournal&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
    end_ = other.end_;
    calls_ = other.calls_;
  }
  return *this;
}

bool UndoJournal::start(const std::string& path, int fd, std::int64_t size,
                        const std::string& master, const FileCalls& calls) {
  calls_ = &calls;
  path_ = undoJournalPath(path);
  end_ = 0;
  // Readable by whoever may write the file: any of them may have to recover it.
  fd_ = calls.open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) return false;
  const std::optional<FileIdentity> file = identityOf(fd);
  if (!file) return false;
  std::string header = kMagic;
  putNumber(header, static_cast<std::uint64_t>(size), 8);
  putNumber(header, file->device, 8);
  putNumber(header, file->inode, 8);
  putNumber(header, file->born, 8);
  // The master by its full name: a program started elsewhere may recover it.
  std::error_code error;
  const std::string named = master.empty() ? "" : std::filesystem::absolute(master, error).string();
  if (put(header + withLength(named))) return true;
  const int saved = errno;
  finish();
  errno = saved;
  return false;
}

bool UndoJournal::keep(off_t offset, const std::uint8_t* bytes, std::size_t size) {
  std::string entry(1, kKept);
  putNumber(entry, static_cast<std::uint64_t>(offset), 8);
  return put(entry + withLength(std::string(reinterpret_cast<const char*>(bytes), size)));
}

bool UndoJournal::name(const std::string& member) {
  std::error_code error;
  return put(kMember + withLength(std::filesystem::absolute(member, error).string()));
}

void UndoJournal::finish() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(path_.c_str());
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
  return true;
}

bool recoverFromJournal(const std::string& path, int fd, std::chrono::milliseconds wait) {
  const std::string own = undoJournalPath(path);
  bool unreadable = false;
  const std::optional<Journal> journal = readJournal(own, unreadable);
  if (!journal) return !unreadable;
  if (!journal->master.empty()) {
    // A file of a transaction whose master journal is gone was done.
    if (exists(undoJournalPath(journal->master)) && !putBackOwn(fd, *journal, own)) return false;
    return ::unlink(own.c_str()) == 0 || errno == ENOENT;
  }
  // The other files first: the master's journal goes last, so that theirs
  // are never taken for a transaction that was done.
  for (const std::string& member : journal->members) {
    const int other = ::open(member.c_str(), O_RDWR | O_CLOEXEC);
    if (other < 0 && errno == ENOENT) continue;
    if (other < 0) return false;
    bool ok = lockWholeFile(other, LockKind::Write, wait);
    const std::optional<Journal> theirs =
        ok ? readJournal(undoJournalPath(member), unreadable) : std::nullopt;
    ok = ok && !unreadable;
    if (ok && theirs)
      ok = putBackOwn(other, *theirs, undoJournalPath(member)) &&
           ::unlink(undoJournalPath(member).c_str()) == 0;
    ::close(other);
    if (!ok) return false;
  }
  return putBackOwn(fd, *journal, own) && ::unlink(own.c_str()) == 0;
}

}  // namespace tallyup
