#include "runtime/file_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "runtime/data_file.h"
#include "runtime/text_file.h"
#include "support/data_files.h"

namespace tallyup {
namespace {

using namespace std::chrono_literals;

// A record of four equal bytes.
struct Four {
  static constexpr int kLength = 4;
  std::uint8_t value = 0;
  static Four decode(const RecordBytes& r) { return {r[0]}; }
  RecordBytes encode() const { return RecordBytes(4, value); }
};

// Two open file descriptions of one file, as two programs on one folder have
// them (a lock of one stands in the way of the other within one process too).
class FileLockTest : public testing::DataDirTest {
 protected:
  static constexpr int kLength = 4;

  FileLockTest() {
    calls.lockWait = 50ms;
    RecordFile(file(), kLength).write(1, {1, 1, 1, 1});
  }
  std::string file() const { return path("F.DAT"); }
  RecordFile open() const { return RecordFile(file(), kLength, FileAccess::Update, calls); }
  int openFd(int flags) {
    const int fd = ::open(file().c_str(), flags | O_CLOEXEC);
    fds.push_back(fd);
    return fd;
  }
  ~FileLockTest() override {
    for (const int fd : fds) ::close(fd);
  }

  FileCalls calls;
  std::vector<int> fds;
};

TEST_F(FileLockTest, AWriteLockKeepsOutTheOtherDescriptionsWritersAndReaders) {
  const int one = openFd(O_RDWR);
  const int other = openFd(O_RDWR);
  ASSERT_TRUE(lockWholeFile(one, LockKind::Write, 0ms));
  EXPECT_FALSE(lockWholeFile(other, LockKind::Write, 20ms));
  EXPECT_FALSE(lockWholeFile(other, LockKind::Read, 0ms));
  unlockWholeFile(one);
  EXPECT_TRUE(lockWholeFile(other, LockKind::Write, 0ms));
}

TEST_F(FileLockTest, ReadersShareTheReadLockAndKeepOutAWriter) {
  const int one = openFd(O_RDONLY);
  const int other = openFd(O_RDONLY);
  const int writer = openFd(O_RDWR);
  ASSERT_TRUE(lockWholeFile(one, LockKind::Read, 0ms));
  EXPECT_TRUE(lockWholeFile(other, LockKind::Read, 0ms));
  EXPECT_FALSE(lockWholeFile(writer, LockKind::Write, 0ms));
  unlockWholeFile(one);
  unlockWholeFile(other);
  EXPECT_TRUE(lockWholeFile(writer, LockKind::Write, 0ms));
}

TEST_F(FileLockTest, TheLockIsWaitedForWhileItIsLetGoInTime) {
  const int one = openFd(O_RDWR);
  const int other = openFd(O_RDWR);
  ASSERT_TRUE(lockWholeFile(one, LockKind::Write, 0ms));
  // Closing the description lets go of its lock, as a program's end does.
  std::thread closing([&] {
    std::this_thread::sleep_for(30ms);
    ::close(one);
  });
  fds.front() = -1;
  EXPECT_TRUE(lockWholeFile(other, LockKind::Write, 2000ms));
  closing.join();
}

TEST_F(FileLockTest, AFileAnotherProgramHoldsIsInUseAndItsWritesWait) {
  RecordFile holder = open();
  ASSERT_TRUE(holder.lock());
  RecordFile other = open();
  EXPECT_FALSE(other.lock());
  EXPECT_EQ(other.problem(), FileProblem::InUse);
  EXPECT_FALSE(other.write(2, {2, 2, 2, 2}));
  DataTransaction t;
  EXPECT_FALSE(t.write(other, 2, {2, 2, 2, 2}));
  EXPECT_EQ(t.failedFile(), &other);
  // Nested locks of one file let go with the last unlock.
  ASSERT_TRUE(holder.lock());
  holder.unlock();
  EXPECT_FALSE(other.lock());
  holder.unlock();
  EXPECT_TRUE(other.write(2, {2, 2, 2, 2}));
  EXPECT_EQ(fileBytes("F.DAT"), (RecordBytes{1, 1, 1, 1, 2, 2, 2, 2}));
}

TEST_F(FileLockTest, UnderTheLockTheCountIsWhatTheFileHoldsNow) {
  RecordFile early = open();  // opened when the file held one record
  RecordFile other = open();
  ASSERT_TRUE(other.write(2, {2, 2, 2, 2}));
  EXPECT_EQ(early.count(), 1);
  ASSERT_TRUE(early.lock());
  EXPECT_EQ(early.count(), 2);
  early.unlock();

  // Appends from two files opened at one count both stay.
  DataFile<Four> a(open());
  DataFile<Four> b(open());
  ASSERT_TRUE(a.append({3}));
  ASSERT_TRUE(b.append({4}));
  DataTransaction t;
  ASSERT_TRUE(t.append(a, Four{5}));
  ASSERT_TRUE(t.commit());
  EXPECT_EQ(fileBytes("F.DAT"),
            (RecordBytes{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5}));
}

TEST_F(FileLockTest, ATransactionHoldsItsFilesToItsEnd) {
  RecordFile mine = open();
  RecordFile other = open();
  {
    DataTransaction t;
    ASSERT_TRUE(t.hold(mine));
    EXPECT_FALSE(other.lock());
    ASSERT_TRUE(t.write(mine, 1, {7, 7, 7, 7}));
    ASSERT_TRUE(t.commit());
    EXPECT_TRUE(other.lock());  // let go at the commit
    other.unlock();
    ASSERT_TRUE(t.hold(mine));
  }
  EXPECT_TRUE(other.lock());  // and at its end without one
}

TEST_F(FileLockTest, AWholeFileCopiedWaitsForTheTransactionInProgress) {
  RecordFile writer = open();
  DataTransaction t;
  ASSERT_TRUE(t.hold(writer));
  ASSERT_TRUE(t.write(writer, 1, {3, 3, 3, 3}));  // half of a change of two records
  std::optional<std::string> copied;
  std::thread copying([&] { copied = readWholeFile(file()); });
  std::this_thread::sleep_for(50ms);
  ASSERT_TRUE(t.write(writer, 2, {3, 3, 3, 3}));
  ASSERT_TRUE(t.commit());
  copying.join();
  EXPECT_EQ(copied, std::string(8, '\3'));
}

TEST_F(FileLockTest, StillHoldsTellsWhetherRecordsChangedSinceTheyWereRead) {
  RecordFile mine = open();
  const RecordBytes seen = mine.readRecords(1, 1);
  EXPECT_TRUE(mine.stillHolds(1, seen));
  RecordFile other = open();
  ASSERT_TRUE(other.write(1, {9, 1, 1, 1}));
  EXPECT_FALSE(mine.stillHolds(1, seen));
}

}  // namespace
}  // namespace tallyup
