/*
 * Checks that a file is replaced as a whole or not at all, on real files in a test folder.
 * rewriteFile puts given bytes under a name by way of a temporary file beside it; changeFile works
 * the new bytes out from the old ones and holds a lock meanwhile. After a failure the tests look
 * at the old bytes and also at the folder listing, since a temporary file left behind would show
 * there. The later tests are about programs that want the same file at once.
 */
#include "runtime/atomic_rewrite.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "runtime/file_lock.h"
#include "support/data_files.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;
using testing::FailingCalls;

class RewriteTest : public testing::DataDirTest {
 protected:
  std::string text(const std::string& name) const {
    const RecordBytes bytes = fileBytes(name);
    return {bytes.begin(), bytes.end()};
  }
  void put(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  // Only the named files are in the folder: no temporary one is left.
  void expectOnly(const std::vector<std::string>& names) const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(m.dataDir))
      found.push_back(entry.path().filename().string());
    // A folder is listed in no fixed order. The expected names must be given sorted too, with
    // capitals before small letters.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, names);
  }
};

TEST_F(RewriteTest, ReplacesOrCreatesTheWholeFile) {
  put("OLD.DAT", "old bytes that are longer");
  // The new text is shorter than the old, so writing over the old file in place would leave its
  // tail behind.
  EXPECT_EQ(rewriteFile(path("OLD.DAT"), "new"), FileProblem::None);
  EXPECT_EQ(rewriteFile(path("NEW.DAT"), "first"), FileProblem::None);
  EXPECT_EQ(text("OLD.DAT"), "new");
  EXPECT_EQ(text("NEW.DAT"), "first");
  expectOnly({"NEW.DAT", "OLD.DAT"});
}

// PRICES.DAT has to find prices.dat, and a rewrite through the link has to reach the file it
// points to. A plain rename over the name given would make a second file or replace the link, and
// the new file would not have the 0600 of the old.
TEST_F(RewriteTest, KeepsTheNameCaseThePermissionsAndTheLink) {
  put("prices.dat", "old");
  ::chmod(path("prices.dat").c_str(), 0600);
  fs::create_symlink("prices.dat", path("LINK.DAT"));
  EXPECT_EQ(rewriteFile(path("PRICES.DAT"), "new"), FileProblem::None);
  EXPECT_EQ(rewriteFile(path("LINK.DAT"), "newer"), FileProblem::None);
  EXPECT_TRUE(fs::is_symlink(path("LINK.DAT")));
  EXPECT_EQ(text("prices.dat"), "newer");
  EXPECT_EQ(fs::status(path("prices.dat")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  expectOnly({"LINK.DAT", "prices.dat"});
}

TEST_F(RewriteTest, TheNewFileIsCheckedOnTheDiskBeforeItReplacesTheOld) {
  put("BACKUP.TGZ", "old");
  std::string seen;
  // The check is handed the path of the file just written and reads it while the old one is still
  // in place. Answering false gives up the rewrite as Failed.
  const auto readBack = [&](bool answer) {
    return [&seen, answer](const std::string& written) {
      std::ifstream in(written, std::ios::binary);
      seen.assign(std::istreambuf_iterator<char>(in), {});
      return answer;
    };
  };
  EXPECT_EQ(rewriteFile(path("BACKUP.TGZ"), "refused", readBack(false)), FileProblem::Failed);
  EXPECT_EQ(seen, "refused");
  EXPECT_EQ(text("BACKUP.TGZ"), "old");
  expectOnly({"BACKUP.TGZ"});
  EXPECT_EQ(rewriteFile(path("BACKUP.TGZ"), "taken", readBack(true)), FileProblem::None);
  EXPECT_EQ(seen, "taken");
  EXPECT_EQ(text("BACKUP.TGZ"), "taken");
  expectOnly({"BACKUP.TGZ"});
}

// Whatever fails, the old file stays whole (or absent) and nothing of the new
// one is left.
struct FailureCase {
  std::string name;
  // How many bytes can be written before the disk is full: 4 of the 9 in "new bytes". The cases
  // with -1 set no such limit.
  std::int64_t bytesLeft;
  bool syncFails;
  bool readOnly;
  FileProblem problem;
};

// GoogleTest finds this through the namespace of the type and prints the name of the case in place
// of its raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) {
  *out << c.name;
}

class RewriteFailures : public RewriteTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RewriteFailures, LeaveTheOldFile) {
  const FailureCase& c = GetParam();
  // The second pass removes what the first one left, so that a failure is also seen where there
  // was no file before.
  for (const bool existed : {true, false}) {
    fs::remove(path("F.DAT"));
    if (existed) put("F.DAT", "old");
    // The failures are tied to the name of the temporary file. The object is made anew in each
    // pass, so both start with the full count of bytes.
    FailingCalls failing{"F.DAT.new", c.bytesLeft, ENOSPC, c.syncFails, c.readOnly};
    EXPECT_EQ(rewriteFile(path("F.DAT"), "new bytes", failing.calls()), c.problem);
    if (existed) {
      EXPECT_EQ(text("F.DAT"), "old");
      expectOnly({"F.DAT"});
    } else {
      expectOnly({});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewriteFailures,
    ::testing::Values(FailureCase{"DiskFull", 4, false, false, FileProblem::DiskFull},
                      FailureCase{"SyncFails", -1, true, false, FileProblem::Failed},
                      FailureCase{"FolderReadOnly", -1, false, true, FileProblem::ReadOnly}));

TEST_F(RewriteTest, ADirectoryOfThatNameIsNotAFile) {
  fs::create_directory(path("F.DAT"));
  EXPECT_EQ(rewriteFile(path("F.DAT"), "x"), FileProblem::NotAFile);
  EXPECT_TRUE(fs::is_directory(path("F.DAT")));
  expectOnly({"F.DAT"});
}

}  // namespace
}  // namespace tallyup

namespace tallyup {
namespace {

using namespace std::chrono_literals;

using ChangeTest = RewriteTest;

// An absent file arrives as no value, not as an empty text; "(none)" makes that difference visible
// in the result.
FileChange appending(const std::string& piece) {
  return [piece](const std::optional<std::string>& old) -> std::variant<std::string, FileProblem> {
    return old.value_or("(none)") + piece;
  };
}

TEST_F(ChangeTest, StartsFromTheBytesThereOrNothingAndMakesNoFileWhenRefused) {
  EXPECT_EQ(changeFile(path("H.DAT"),
                       [](const std::optional<std::string>&) {
                         // A change may return a problem in place of bytes. It comes back to the
                         // caller as it is, and no empty file may remain from the attempt.
                         return std::variant<std::string, FileProblem>(FileProblem::Changed);
                       }),
            FileProblem::Changed);
  expectOnly({});
  EXPECT_EQ(changeFile(path("H.DAT"), appending("a")), FileProblem::None);
  EXPECT_EQ(changeFile(path("H.DAT"), appending("b")), FileProblem::None);
  EXPECT_EQ(text("H.DAT"), "(none)ab");
  expectOnly({"H.DAT"});
}

TEST_F(ChangeTest, AFileAnotherProgramHoldsIsInUseAndStaysAsItWas) {
  put("H.DAT", "old");
  const int holder = ::open(path("H.DAT").c_str(), O_RDWR | O_CLOEXEC);
  // The holder is in this same process, so the test relies on a lock that belongs to the open
  // descriptor; one owned by the process would not keep changeFile out.
  ASSERT_TRUE(lockWholeFile(holder, LockKind::Write, 0ms));
  FileCalls calls;
  // Keeps the wait for the lock short, as it is bound to run out here.
  calls.lockWait = 20ms;
  EXPECT_EQ(changeFile(path("H.DAT"), appending("new"), calls), FileProblem::InUse);
  EXPECT_EQ(text("H.DAT"), "old");
  ::close(holder);
  EXPECT_EQ(changeFile(path("H.DAT"), appending("new"), calls), FileProblem::None);
  EXPECT_EQ(text("H.DAT"), "oldnew");
}

// The second change waits for the first, whose rename puts another file under
// the name, and then starts from what the first wrote.
TEST_F(ChangeTest, TwoChangesAtOnceTakeTurnsAndKeepBoth) {
  put("H.DAT", "");
  // Set from inside the first change, when it has already read the old bytes. The main thread
  // waits for it, which fixes who comes first.
  std::atomic<bool> holding = false;
  std::thread first([&] {
    changeFile(path("H.DAT"), [&](const std::optional<std::string>& old) {
      holding = true;
      // Gives the second change time to arrive and wait. The default lock wait has to be longer
      // than this, or the second would return InUse.
      std::this_thread::sleep_for(50ms);
      return std::variant<std::string, FileProblem>(old.value_or("") + "first;");
    });
  });
  while (!holding) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(changeFile(path("H.DAT"), appending("second;")), FileProblem::None);
  first.join();
  // Had the second change read the file before the first was done, its own write would have
  // dropped "first;".
  EXPECT_EQ(text("H.DAT"), "first;second;");
}

}  // namespace
}  // namespace tallyup
