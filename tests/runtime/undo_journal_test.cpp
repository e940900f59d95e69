// Transactions whose program is killed half way: the next program to open a
// file puts back what the undo journals list, all files of the transaction
// together, and leaves alone a transaction that was done.
#include "runtime/undo_journal.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "runtime/data_file.h"
#include "runtime/text_file.h"
#include "support/data_files.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

class UndoJournalTest : public testing::DataDirTest {
 protected:
  static constexpr int kLength = 4;

  UndoJournalTest() {
    put("A.DAT", {1, 1, 1, 1, 2, 2, 2, 2});
    put("B.DAT", {7, 7, 7, 7});
  }
  void put(const std::string& name, const RecordBytes& bytes) {
    RecordFile file(path(name), kLength);
    for (std::size_t n = 0; n * kLength < bytes.size(); ++n)
      ASSERT_TRUE(file.write(static_cast<int>(n) + 1,
                             RecordBytes(bytes.begin() + static_cast<long>(n * kLength),
                                         bytes.begin() + static_cast<long>((n + 1) * kLength))));
  }
  bool journalOf(const std::string& name) const { return fs::exists(path(name) + ".undo"); }

  // A program that writes, in one transaction, record 1 of A, record 3 of A
  // (which grows it), record 1 of B and record 2 of B, and is killed (it ends
  // at once, its journals left) after `steps` of them, or after its commit.
  void killedAfter(int steps, bool commit = false) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RecordFile a(path("A.DAT"), kLength);
      RecordFile b(path("B.DAT"), kLength);
      DataTransaction t;
      const std::pair<RecordFile*, int> writes[] = {{&a, 1}, {&a, 3}, {&b, 1}, {&b, 2}};
      for (int k = 0; k < steps; ++k) t.write(*writes[k].first, writes[k].second, {9, 9, 9, 9});
      if (commit) t.commit();
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
  }
};

TEST_F(UndoJournalTest, EveryFileOfAKilledTransactionIsPutBackWhenOneIsOpened) {
  for (int steps = 1; steps <= 4; ++steps) {
    SCOPED_TRACE(steps);
    killedAfter(steps);
    EXPECT_TRUE(journalOf("A.DAT"));
    EXPECT_EQ(journalOf("B.DAT"), steps >= 3);
    // The second file opened first: the master's journal still stands.
    { const RecordFile b(path("B.DAT"), kLength, FileAccess::Read); }
    { const RecordFile a(path("A.DAT"), kLength, FileAccess::Read); }
    EXPECT_EQ(fileBytes("A.DAT"), (RecordBytes{1, 1, 1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(fileBytes("B.DAT"), (RecordBytes{7, 7, 7, 7}));
    EXPECT_FALSE(journalOf("A.DAT"));
    EXPECT_FALSE(journalOf("B.DAT"));
  }
}

// A copy of a file that a killed transaction left half written is the file
// as it was: the journal put back first, or, where the file may not be
// written, read around.
TEST_F(UndoJournalTest, AWholeFileReadAfterAKilledTransactionIsTheFileAsItWas) {
  killedAfter(2);  // record 3 of A appended, record 1 waiting for the commit
  const RecordBytes halfDone = fileBytes("A.DAT");
  ASSERT_EQ(halfDone.size(), 12u);
  const std::string before{1, 1, 1, 1, 2, 2, 2, 2};
  {
    testing::FailingCalls readOnly{.name = "", .readOnly = true};
    const RecordFile copied(path("A.DAT"), 1, FileAccess::ReadLocked, readOnly.calls());
    EXPECT_EQ(copied.wholeBytes(), before);
    EXPECT_EQ(fileBytes("A.DAT"), halfDone);
    EXPECT_TRUE(journalOf("A.DAT"));
  }
  EXPECT_EQ(readWholeFile(path("A.DAT")), before);
  EXPECT_EQ(fileBytes("A.DAT"), RecordBytes(before.begin(), before.end()));
  EXPECT_FALSE(journalOf("A.DAT"));
}

TEST_F(UndoJournalTest, TheMasterPutsBackTheOtherFilesToo) {
  killedAfter(4);
  RecordFile a(path("A.DAT"), kLength);
  ASSERT_TRUE(a.lock());  // a writer's lock takes the journals first
  a.unlock();
  EXPECT_EQ(fileBytes("B.DAT"), (RecordBytes{7, 7, 7, 7}));
  EXPECT_FALSE(journalOf("B.DAT"));
}

TEST_F(UndoJournalTest, ATransactionKilledAfterItsCommitIsKept) {
  killedAfter(4, true);
  EXPECT_FALSE(journalOf("A.DAT"));
  EXPECT_FALSE(journalOf("B.DAT"));
  EXPECT_EQ(fileBytes("A.DAT"), (RecordBytes{9, 9, 9, 9, 2, 2, 2, 2, 9, 9, 9, 9}));
  // Killed while the commit took the journals away: the master's went first.
  killedAfter(4);
  fs::remove(path("A.DAT") + ".undo");
  { const RecordFile b(path("B.DAT"), kLength, FileAccess::Read); }
  EXPECT_FALSE(journalOf("B.DAT"));
  EXPECT_EQ(fileBytes("B.DAT"), (RecordBytes{9, 9, 9, 9, 9, 9, 9, 9}));
}

TEST_F(UndoJournalTest, AJournalThatIsNotTheFilesIsOnlyTakenAway) {
  killedAfter(2);
  // The file put back from a copy under its name: another file.
  fs::remove(path("A.DAT"));
  put("A.DAT", {5, 5, 5, 5});
  { const RecordFile a(path("A.DAT"), kLength, FileAccess::Read); }
  EXPECT_EQ(fileBytes("A.DAT"), (RecordBytes{5, 5, 5, 5}));
  EXPECT_FALSE(journalOf("A.DAT"));
}

TEST_F(UndoJournalTest, ALiveTransactionsJournalIsLeftAlone) {
  RecordFile a(path("A.DAT"), kLength);
  DataTransaction t;
  ASSERT_TRUE(t.write(a, 1, {9, 9, 9, 9}));
  { const RecordFile reader(path("A.DAT"), kLength, FileAccess::Read); }
  EXPECT_TRUE(journalOf("A.DAT"));
  ASSERT_TRUE(t.commit());
  EXPECT_FALSE(journalOf("A.DAT"));
  EXPECT_EQ(fileBytes("A.DAT"), (RecordBytes{9, 9, 9, 9, 2, 2, 2, 2}));
}

}  // namespace
}  // namespace tallyup
