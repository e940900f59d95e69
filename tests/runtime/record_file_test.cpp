/*
 * Checks how fixed-length records are counted, read and written, and that a write which fails
 * leaves the files as they were. The first tests work on a single file of 4-byte records: rounding
 * of damaged sizes, access modes, and writes cut short by injected errors or a real size limit.
 * The later ones put writes to two files under one transaction, where a failed write, a failed
 * sync or a missing commit has to undo both files. Most compare the bytes on disk afterwards, not
 * just the returned result.
 */
#include "runtime/record_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "runtime/data_file.h"
#include "support/data_files.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;
using testing::FailingCalls;

TEST(RecordCount, IsTheSizeInRecordsRoundedHalvesToEven) {
  // Halves go to the even count: 96 / 64 = 1.5 and 160 / 64 = 2.5 both give 2, while one byte
  // more, 161, gives 3.
  const struct {
    std::int64_t size;
    int length;
    int count;
  } cases[] = {{0, 64, 0},   {63, 64, 1},  {31, 64, 0},  {32, 64, 0},  {96, 64, 2},
               {160, 64, 2}, {161, 64, 3}, {224, 64, 4}, {126, 48, 3}, {120, 48, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(recordCount(c.size, c.length), c.count) << c.size << " / " << c.length;
}

// A file of 4-byte records in a fresh directory.
class RecordFileTest : public testing::DataDirTest {
 protected:
  static constexpr int kLength = 4;
  std::string file() const { return path("F.DAT"); }
  void write(const RecordBytes& bytes) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a test opens the file as records.
    std::ofstream(file(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(RecordFileTest, ADamagedFileCountsRoundedButKnowsItsWholeRecords) {
  // Eleven bytes are 2.75 records: count() rounds to 3, only 2 are whole, and reading the third
  // fills its missing last byte with zero.
  write({1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3});
  const RecordFile f(file(), kLength, FileAccess::Read);
  EXPECT_EQ(f.count(), 3);
  EXPECT_EQ(f.wholeRecords(), 2);
  EXPECT_TRUE(f.damaged());
  EXPECT_EQ(f.read(3), (RecordBytes{3, 3, 3, 0}));
}

TEST_F(RecordFileTest, ReadingNeverCreatesAFile) {
  for (FileAccess access : {FileAccess::Read, FileAccess::Update}) {
    RecordFile f(file(), kLength, access);
    EXPECT_FALSE(f.isOpen());
    EXPECT_EQ(f.problem(), FileProblem::Missing);
    // Trying to write must not create the file either, even when it was opened for update.
    EXPECT_FALSE(f.write(1, {1, 2, 3, 4}));
    EXPECT_FALSE(fs::exists(file()));
  }
}

TEST_F(RecordFileTest, ADirectoryIsNotAFile) {
  fs::create_directory(file());
  const RecordFile f(file(), kLength, FileAccess::Read);
  EXPECT_FALSE(f.isOpen());
  EXPECT_EQ(f.problem(), FileProblem::NotAFile);
}

TEST_F(RecordFileTest, AFileOpenedForReadingIsWrittenOnlyWhenItMayBe) {
  write({1, 1, 1, 1});
  FailingCalls failing{"F.DAT"};
  failing.readOnly = true;
  const FileCalls calls = failing.calls();
  RecordFile f(file(), kLength, FileAccess::Update, calls);
  ASSERT_TRUE(f.isOpen());  // reading needs no write permission
  EXPECT_EQ(f.read(1), (RecordBytes{1, 1, 1, 1}));
  EXPECT_FALSE(f.write(2, {2, 2, 2, 2}));
  EXPECT_EQ(f.problem(), FileProblem::ReadOnly);

  // Opened without the failing calls, so here the refusal comes from the access mode and not from
  // the file's permission.
  RecordFile readOnly(file(), kLength, FileAccess::Read);
  EXPECT_FALSE(readOnly.write(1, {9, 9, 9, 9}));
  EXPECT_EQ(readOnly.problem(), FileProblem::ReadOnly);
  EXPECT_EQ(fileBytes("F.DAT"), (RecordBytes{1, 1, 1, 1}));
}

// A write that fails part-way, or whose sync fails, leaves the file's bytes
// and length as they were, also where it overwrote a damaged file's fragment.
struct TornCase {
  std::string name;
  RecordBytes before;
  int record;
  // How many bytes may still be written before a write fails with error; -1 sets no limit.
  std::int64_t bytesLeft;
  int error;
  bool syncFails;
  FileProblem problem;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TornCase. A parameter is then shown by its name instead of its raw bytes.
void PrintTo(const TornCase& c, std::ostream* out) {
  *out << c.name;
}

class TornWrites : public RecordFileTest, public ::testing::WithParamInterface<TornCase> {};

TEST_P(TornWrites, LeaveTheFileAsItWas) {
  const TornCase& c = GetParam();
  write(c.before);
  FailingCalls failing{"F.DAT", c.bytesLeft, c.error, c.syncFails};
  const FileCalls calls = failing.calls();
  RecordFile f(file(), kLength, FileAccess::Update, calls);
  EXPECT_FALSE(f.write(c.record, {7, 7, 7, 7}));
  EXPECT_EQ(f.problem(), c.problem);
  EXPECT_EQ(fileBytes("F.DAT"), c.before);
  EXPECT_EQ(f.size(), static_cast<std::int64_t>(c.before.size()));
  // The next write goes where the failed one should have.
  failing.bytesLeft = -1;
  // The file keeps using calls, which was made before these changes, so calls has to follow the
  // present values of failing.
  failing.syncFails = false;
  // count() is 1 again in each case, also for the five-byte file, as 1.25 rounds to 1; this
  // therefore writes record 2.
  EXPECT_TRUE(f.write(f.count() + 1, {8, 8, 8, 8}));
}

// Record n starts at byte 4 * (n - 1). OverAFragment thus replaces the file's fifth byte before it
// fails, and PastTheEnd starts at byte 12, eight bytes after the end of the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, TornWrites,
    ::testing::Values(
        TornCase{"DiskFullHalfWay", {1, 1, 1, 1}, 2, 2, ENOSPC, false, FileProblem::DiskFull},
        TornCase{"SizeLimitAtOnce", {1, 1, 1, 1}, 2, 0, EFBIG, false, FileProblem::TooLarge},
        TornCase{"OverAFragment", {1, 1, 1, 1, 2}, 2, 1, ENOSPC, false, FileProblem::DiskFull},
        TornCase{"SyncOfAnAppend", {1, 1, 1, 1}, 2, -1, 0, true, FileProblem::Failed},
        TornCase{"SyncOfARewrite", {1, 1, 1, 1}, 1, -1, 0, true, FileProblem::Failed},
        TornCase{"PastTheEnd", {1, 1, 1, 1}, 4, 3, ENOSPC, false, FileProblem::DiskFull}));

// The real limit of `ulimit -f`, with the signal it sends ignored as the
// programs ignore it.
TEST_F(RecordFileTest, TheFileSizeLimitCutsNoRecord) {
  write({1, 1, 1, 1, 2, 2});
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  // By default SIGXFSZ ends the process; when it is ignored, the write fails with EFBIG instead.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Six bytes count as 2 records (1.5 to even), so record 3 covers bytes 8 to 11 and only its
  // first byte fits under the limit. Only the soft limit is lowered, which lets the process raise
  // it again.
  small.rlim_cur = 9;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  RecordFile f(file(), kLength, FileAccess::Update);
  // The results are kept and checked after the limit and the handler are restored, so a failed
  // expectation cannot leave them changed for later tests.
  const bool written = f.write(3, {3, 3, 3, 3});
  const FileProblem problem = f.problem();
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(problem, FileProblem::TooLarge);
  EXPECT_EQ(fileBytes("F.DAT"), (RecordBytes{1, 1, 1, 1, 2, 2}));
}

// --- transactions over two files

struct Small {
  static constexpr int kLength = 2;
  std::uint8_t a = 0, b = 0;
  static Small decode(const RecordBytes& r) { return {r[0], r[1]}; }
  RecordBytes encode() const { return {a, b}; }
};

class TransactionTest : public RecordFileTest {
 protected:
  TransactionTest() {
    std::ofstream(path("A.DAT"), std::ios::binary) << "aa";
    std::ofstream(path("B.DAT"), std::ios::binary) << "bbb";  // damaged: a record and a half
  }
  DataFile<Small> open(const std::string& name) {
    return DataFile<Small>::open(path(name), FileAccess::Update, calls_);
  }
  // Reads the files themselves, so it shows what is on disk while the DataFile objects may still
  // be open.
  void expectUntouched() {
    EXPECT_EQ(fileBytes("A.DAT"), (RecordBytes{'a', 'a'}));
    EXPECT_EQ(fileBytes("B.DAT"), (RecordBytes{'b', 'b', 'b'}));
  }
  // Must be declared before calls_, which is made from it. Tests assign a new value to failing_
  // later, and calls_ has to act on that one.
  FailingCalls failing_;
  FileCalls calls_ = failing_.calls();
};

TEST_F(TransactionTest, ALaterFailurePutsBackTheWritesBeforeIt) {
  failing_ = FailingCalls{"B.DAT", 3};  // the second record of B stops half-way
  DataFile<Small> a = open("A.DAT");
  DataFile<Small> b = open("B.DAT");
  DataTransaction t;
  EXPECT_TRUE(t.append(a, Small{1, 1}));
  EXPECT_TRUE(t.append(b, Small{2, 2}));
  EXPECT_FALSE(t.append(b, Small{3, 3}));
  EXPECT_FALSE(t.append(a, Small{4, 4}));  // nothing more after a failure
  EXPECT_FALSE(t.commit());
  EXPECT_EQ(t.failedFile(), &b.file());
  EXPECT_EQ(b.problem(), FileProblem::DiskFull);
  expectUntouched();
}

// The first file's journal names the others before they change: a full disk
// there is the first file's problem, not the one about to be written.
TEST_F(TransactionTest, AFullDiskInTheFirstFilesJournalIsItsProblem) {
  // Captured by reference below, so it must outlive the files that use calls.
  int journalWrites = 0;
  FileCalls calls;
  calls.pwrite = [&](int fd, const void* data, std::size_t size, off_t offset) -> ssize_t {
    // The name is tested first, so only writes to this journal are counted. Just the second one
    // fails; later ones go through, which leaves the undoing free to write.
    if (testing::nameOf(fd) == "A.DAT.undo" && ++journalWrites == 2) {  // after its header
      errno = ENOSPC;
      return -1;
    }
    return ::pwrite(fd, data, size, offset);
  };
  auto a = DataFile<Small>::open(path("A.DAT"), FileAccess::Update, calls);
  auto b = DataFile<Small>::open(path("B.DAT"), FileAccess::Update, calls);
  DataTransaction t;
  EXPECT_TRUE(t.append(a, Small{1, 1}));
  // This append changes B, but the write that fails is the one to A's journal.
  EXPECT_FALSE(t.append(b, Small{2, 2}));
  EXPECT_EQ(t.failedFile(), &a.file());
  EXPECT_EQ(a.problem(), FileProblem::DiskFull);
  expectUntouched();
}

TEST_F(TransactionTest, AFailedSyncAtCommitPutsBackEveryWrite) {
  failing_ = FailingCalls{"B.DAT", -1, 0, true};
  DataFile<Small> a = open("A.DAT");
  DataFile<Small> b = open("B.DAT");
  DataTransaction t;
  // Both writes succeed, so the sync during commit() is the first thing to fail.
  EXPECT_TRUE(t.append(a, Small{1, 1}) && t.write(b, 1, Small{2, 2}));
  EXPECT_FALSE(t.commit());
  EXPECT_EQ(t.failedFile(), &b.file());
  expectUntouched();
}

// A record written twice is put back to what it held before the first write,
// and a file already synced does not end the syncing of the others.
TEST_F(TransactionTest, ARecordWrittenTwiceIsPutBackWhenALaterFilesSyncFails) {
  failing_ = FailingCalls{"B.DAT", -1, 0, true};
  DataFile<Small> a = open("A.DAT");
  DataFile<Small> b = open("B.DAT");
  DataTransaction t;
  EXPECT_TRUE(t.write(a, 1, Small{1, 1}) && t.write(a, 1, Small{2, 2}) &&
              t.append(a, Small{3, 3}) && t.write(b, 1, Small{4, 4}));
  EXPECT_FALSE(t.commit());
  EXPECT_EQ(t.failedFile(), &b.file());
  expectUntouched();
  // The appended record must also be gone from the count of the file that is still open.
  EXPECT_EQ(a.count(), 1);
}

TEST_F(TransactionTest, OneLeftWithoutCommitIsPutBack) {
  DataFile<Small> a = open("A.DAT");
  {
    // The inner scope destroys the transaction while the file is still open, and its destructor
    // does the putting back.
    DataTransaction t;
    ASSERT_TRUE(t.append(a, Small{1, 1}));
  }
  expectUntouched();
  EXPECT_EQ(a.count(), 1);
}

TEST_F(TransactionTest, ACommittedOneIsKept) {
  DataFile<Small> a = open("A.DAT");
  DataFile<Small> b = open("B.DAT");
  DataTransaction t;
  // B's three bytes end inside record 2, so the appended record starts at byte 4 and the byte
  // between is zero.
  ASSERT_TRUE(t.append(a, Small{1, 2}) && t.append(b, Small{3, 4}) && t.commit());
  EXPECT_EQ(fileBytes("A.DAT"), (RecordBytes{'a', 'a', 1, 2}));
  // 1.5 records count as 2: the new one is record 3.
  EXPECT_EQ(fileBytes("B.DAT"), (RecordBytes{'b', 'b', 'b', 0, 3, 4}));
}

}  // namespace
}  // namespace tallyup
