// Undo journals that a power cut or a kill left torn, stale or cut short:
// what checks is put back, what does not is never written into the file; and
// the order in which a transaction puts its journal and its file on the disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/data_file.h"
#include "support/data_files.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

constexpr int kLength = 4;
const RecordBytes kBefore{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};

bool isJournal(int fd) {
  const std::string name = testing::nameOf(fd);
  return name.size() > 5 && name.ends_with(".undo");
}

// What becomes of the program at its journal's writes (the first is the
// header, the second the old bytes of the changes in place, at the commit),
// or at its first change in place.
enum class Fault {
  CutInTheHeader,         // half the header written, then the power goes
  HeaderSizeGarbled,      // the header's size written wrong; the power goes at the commit
  LastEntryTorn,          // the commit's entries written, the last one's end zeros
  GarbageAfterTheHeader,  // a stale block in place of the entries
  KilledInPlace,          // killed after the first change in place
};

class UndoJournalFaults : public testing::DataDirTest {
 protected:
  UndoJournalFaults() {
    RecordFile file(path("F.DAT"), kLength);
    for (int n = 1; n <= 3; ++n)
      EXPECT_TRUE(file.write(
          n, RecordBytes(kBefore.begin() + (n - 1) * kLength, kBefore.begin() + n * kLength)));
  }

  // A program that appends record 4 and changes records 1 and 3 in place in
  // one transaction, and meets the fault.
  void transactionMeets(Fault fault) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child != 0) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      return;
    }
    int journalWrites = 0;
    FileCalls calls;
    calls.pwrite = [&](int fd, const void* data, std::size_t size, off_t offset) -> ssize_t {
      std::string bytes(static_cast<const char*>(data), size);
      if (!isJournal(fd)) {
        const ssize_t put = ::pwrite(fd, data, size, offset);
        if (fault == Fault::KilledInPlace && offset < 12) ::_exit(0);
        return put;
      }
      ++journalWrites;
      if (journalWrites == 1 && fault == Fault::CutInTheHeader) {
        ::pwrite(fd, bytes.data(), size / 2, offset);
        ::_exit(0);
      }
      if (journalWrites == 1 && fault == Fault::HeaderSizeGarbled) bytes[15 + 8] ^= 12;
      if (journalWrites == 2 && fault == Fault::HeaderSizeGarbled) ::_exit(0);
      if (journalWrites == 2 && fault == Fault::LastEntryTorn) {
        std::fill(bytes.end() - 6, bytes.end(), '\0');
        ::pwrite(fd, bytes.data(), size, offset);
        ::_exit(0);
      }
      if (journalWrites == 2 && fault == Fault::GarbageAfterTheHeader) {
        // Shaped like an entry: old bytes "XXXX" for record 2.
        const std::string stale{'K', 4, 0,   0,   0,   0,   0, 0, 0, 4, 0,
                                0,   0, 'X', 'X', 'X', 'X', 7, 7, 7, 7};
        ::pwrite(fd, stale.data(), stale.size(), offset);
        ::_exit(0);
      }
      return ::pwrite(fd, bytes.data(), size, offset);
    };
    RecordFile file(path("F.DAT"), kLength, FileAccess::Update, calls);
    DataTransaction t;
    t.write(file, 4, {7, 7, 7, 7});
    t.write(file, 1, {9, 9, 9, 9});
    t.write(file, 3, {8, 8, 8, 8});
    t.commit();
    ::_exit(0);
  }

  bool journalLeft() const { return fs::exists(path("F.DAT.undo")); }
  // The next program opens the file.
  void reopen() const { const RecordFile file(path("F.DAT"), kLength, FileAccess::Read); }
};

TEST_F(UndoJournalFaults, AJournalCutInItsHeaderLeavesTheFileAlone) {
  transactionMeets(Fault::CutInTheHeader);
  ASSERT_TRUE(journalLeft());
  EXPECT_EQ(fileBytes("F.DAT"), kBefore);  // nothing changed before the header was on the disk
  reopen();
  EXPECT_EQ(fileBytes("F.DAT"), kBefore);
  EXPECT_FALSE(journalLeft());
}

// A header that does not check is never used: cutting the file to the size
// it garbled would lose records.
TEST_F(UndoJournalFaults, AHeaderThatDoesNotCheckIsNotUsed) {
  transactionMeets(Fault::HeaderSizeGarbled);
  ASSERT_TRUE(journalLeft());
  RecordBytes appended = kBefore;
  appended.insert(appended.end(), {7, 7, 7, 7});
  ASSERT_EQ(fileBytes("F.DAT"), appended);
  reopen();
  EXPECT_EQ(fileBytes("F.DAT"), appended);
  EXPECT_FALSE(journalLeft());
}

TEST_F(UndoJournalFaults, ATornOrStaleEntryIsNeverWrittenIntoTheFile) {
  for (const Fault fault : {Fault::LastEntryTorn, Fault::GarbageAfterTheHeader}) {
    SCOPED_TRACE(static_cast<int>(fault));
    transactionMeets(fault);
    ASSERT_TRUE(journalLeft());
    reopen();
    // The append is undone by the header's size; the changes in place were
    // never made, as their old bytes were not yet on the disk.
    EXPECT_EQ(fileBytes("F.DAT"), kBefore);
    EXPECT_FALSE(journalLeft());
  }
}

TEST_F(UndoJournalFaults, AProgramKilledAmongItsChangesInPlaceIsPutBack) {
  transactionMeets(Fault::KilledInPlace);
  ASSERT_TRUE(journalLeft());
  ASSERT_NE(fileBytes("F.DAT"), kBefore);
  reopen();
  EXPECT_EQ(fileBytes("F.DAT"), kBefore);
  EXPECT_FALSE(journalLeft());
}

// --- the order on the disk

// Every write and sync of a transaction that changes `inPlace` records of A
// and appends one to A and one to B, as "write NAME" and "sync NAME" (the
// folder's as "sync folder"), in order; a write into what A held before is
// "change A.DAT".
std::vector<std::string> callsOf(const std::string& folder, int inPlace) {
  std::vector<std::string> log;
  FileCalls calls;
  calls.pwrite = [&](int fd, const void* data, std::size_t size, off_t offset) {
    const std::string name = testing::nameOf(fd);
    log.push_back((name == "A.DAT" && offset < inPlace * kLength ? "change " : "write ") + name);
    return ::pwrite(fd, data, size, offset);
  };
  calls.fdatasync = [&](int fd) {
    struct stat info {};
    ::fstat(fd, &info);
    log.push_back("sync " + (S_ISDIR(info.st_mode) ? "folder" : testing::nameOf(fd)));
    return ::fdatasync(fd);
  };
  std::ofstream(folder + "A.DAT", std::ios::binary | std::ios::trunc)
      << std::string(static_cast<std::size_t>(inPlace * kLength), 'a');
  std::ofstream(folder + "B.DAT", std::ios::binary | std::ios::trunc) << "bbbb";
  RecordFile a(folder + "A.DAT", kLength, FileAccess::Update, calls);
  RecordFile b(folder + "B.DAT", kLength, FileAccess::Update, calls);
  DataTransaction t;
  for (int n = 1; n <= inPlace; ++n) EXPECT_TRUE(t.write(a, n, {9, 9, 9, 9}));
  EXPECT_TRUE(t.write(a, inPlace + 1, {8, 8, 8, 8}));
  EXPECT_TRUE(t.write(b, 2, {7, 7, 7, 7}));
  EXPECT_TRUE(t.commit());
  return log;
}

std::ptrdiff_t first(const std::vector<std::string>& log, const std::string& call) {
  return std::find(log.begin(), log.end(), call) - log.begin();
}
std::ptrdiff_t last(const std::vector<std::string>& log, const std::string& call) {
  return log.rend() - std::find(log.rbegin(), log.rend(), call) - 1;
}

TEST_F(UndoJournalFaults, AJournalIsOnTheDiskBeforeWhatItUndoesAndTheCommitEndsSynced) {
  const std::vector<std::string> log = callsOf(m.dataPath(), 3);
  SCOPED_TRACE(::testing::PrintToString(log));
  // The header and the journal's name before the first append.
  EXPECT_LT(first(log, "write A.DAT.undo"), first(log, "sync A.DAT.undo"));
  EXPECT_LT(first(log, "sync A.DAT.undo"), first(log, "sync folder"));
  EXPECT_LT(first(log, "sync folder"), first(log, "write A.DAT"));
  // The other file named in the master on the disk before its journal, and both before it changes.
  EXPECT_LT(last(log, "sync A.DAT.undo"), first(log, "write B.DAT.undo"));
  EXPECT_LT(first(log, "sync B.DAT.undo"), first(log, "write B.DAT"));
  // The old bytes on the disk before the changes in place, the files synced
  // before the master's journal goes, and that going synced at the end.
  EXPECT_LT(last(log, "write A.DAT.undo"), first(log, "change A.DAT"));
  EXPECT_LT(last(log, "sync A.DAT.undo"), first(log, "change A.DAT"));
  EXPECT_LT(last(log, "change A.DAT"), first(log, "sync A.DAT"));
  EXPECT_EQ(log.back(), "sync folder");
  EXPECT_LT(first(log, "sync B.DAT"), last(log, "sync folder"));
  EXPECT_EQ(fileBytes("A.DAT"), (RecordBytes{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 8, 8, 8, 8}));
}

TEST_F(UndoJournalFaults, ATransactionsSyncsDoNotGrowWithItsRecords) {
  const auto syncs = [](const std::vector<std::string>& log) {
    return std::count_if(log.begin(), log.end(),
                         [](const std::string& call) { return call.starts_with("sync"); });
  };
  EXPECT_EQ(syncs(callsOf(m.dataPath(), 2)), syncs(callsOf(m.dataPath(), 2000)));
}

}  // namespace
}  // namespace tallyup
