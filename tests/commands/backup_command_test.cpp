/*
 * Runs the backup command on a small data folder and looks into its archives with tar rather than
 * with the command's own reader. The fixture writes data files and others beside them; run() puts
 * the folder before a test's arguments and catches the status and both outputs; unpacked() turns
 * an archive into a map of paths and bytes to compare with the one from inFolder(). The status is
 * 0 for success, 1 for a backup or check that failed and 2 for wrong usage.
 */
#include "commands/backup_command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <map>
#include <sstream>

#include "commands/backup_archive.h"
#include "commands/command_test_files.h"
#include "runtime/data_file.h"
#include "support/current_directory.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

using testing::fileContents;
using testing::runCommand;
using testing::writeFile;
namespace fs = std::filesystem;
using namespace std::string_literals;

// Every kind of data file, and files of no kind beside them.
const std::map<std::string, std::string> kDataFiles = {
    {"TALLYUP.INI", std::string(256, '\0')}, {"BANK193.DAT", std::string(64, 'b')},
    {"bank293.dat", std::string(128, 'c')},  {"TAXES93.DAT", std::string(48, 't')},
    {"ACME.ACC", std::string(90, 'j')},      {"ACME.PRJ", std::string(128, 'p')},
    {"BONDS93.DTA", std::string(63, 'B')},   {"BONDPRIC.DAT", "\"\x00\x01\",0,0\r\n"s},
    {"GROWTH.DTA", std::string(40, 's')},    {"GROWPRIC.Dat", "\x00\x02, 0 , 0 , 0 \r\n"s},
    {"SAVED.TAX", std::string(576, 'x')},    {"TaxTable.93", std::string(160, 'T')}};
// PRINTER.TXT joins a backup when --with-printer is given; the other three stay out either way.
const std::map<std::string, std::string> kOtherFiles = {{"PRINTER.TXT", "a report\r\n\f"},
                                                        {"TALLYUP1.HLP", "help"},
                                                        {"TEMPO.DAT", "left over"},
                                                        {"balance93.svg", "<svg/>"}};

// Subfolders are walked too, but only files are listed: an empty folder such as old leaves no
// trace, while a stray file left behind makes a comparison fail.
std::map<std::string, std::string> filesOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).string()] = fileContents(entry.path());
  return files;
}

// The folder name expected in the archive, by local time: 5 April 1993 gives
// tallyup-backup-1993-04-05.
std::string todaysFolder() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char name[40];
  std::strftime(name, sizeof name, "tallyup-backup-%Y-%m-%d", &local);
  return name;
}

struct BackupCommandTest : ::testing::Test {
  // Declared before folder and archive, which are built from its dataDir; members are initialised
  // in the order of their declaration.
  testing::TestMachine m;
  const fs::path folder = m.dataDir / "books";
  // Beside books and not in it, so the archive does not turn up when the folder is compared.
  const fs::path archive = m.dataDir / "saved.tar.gz";

  BackupCommandTest() {
    fs::create_directory(folder);
    fs::create_directory(folder / "old");
    for (const auto* files : {&kDataFiles, &kOtherFiles})
      for (const auto& [name, bytes] : *files) writeFile(folder / name, bytes);
  }

  struct Outcome {
    int status;
    std::string out, err;
  };
  // Taken by value, because --data goes in front of the test's own arguments.
  Outcome run(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"--data", folder.string()});
    std::ostringstream out, err;
    const int status = runBackupCommand(arguments, out, err);
    return {status, out.str(), err.str()};
  }
  // The archive unpacked by tar, each file's path in it and bytes.
  std::map<std::string, std::string> unpacked(const fs::path& file) const {
    const fs::path into = m.dataDir / "unpacked";
    // Cleared first, or files of an earlier unpacking in the same test would be mixed in. The last
    // unpacking stays on disk, and the test of names outside ASCII relies on that.
    fs::remove_all(into);
    fs::create_directory(into);
    const auto ran = runCommand("tar -xzf '" + file.string() + "' -C '" + into.string() + "' 2>&1");
    EXPECT_EQ(ran.status, 0) << ran.output;
    return filesOf(into);
  }
  static std::map<std::string, std::string> inFolder(
      const std::map<std::string, std::string>& files, const std::string& top) {
    std::map<std::string, std::string> placed;
    for (const auto& [name, bytes] : files) placed[top + "/" + name] = bytes;
    return placed;
  }
};

TEST_F(BackupCommandTest, EveryDataFileInADatedFolderOfTheArchiveAndTheFolderLeftAsItWas) {
  const auto before = filesOf(folder);
  const std::string top = todaysFolder();
  const Outcome outcome = run({"--out", archive.string()});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(outcome.err, "");
  EXPECT_NE(outcome.out.find("\n  BANK193.DAT           64 bytes\n"), std::string::npos)
      << outcome.out;
  EXPECT_TRUE(outcome.out.ends_with(archive.string() +
                                    ": 12 files, read back and compared with the folder.\n"))
      << outcome.out;
  EXPECT_EQ(unpacked(archive), inFolder(kDataFiles, top));
  EXPECT_EQ(filesOf(folder), before);

  auto withPrinter = kDataFiles;
  withPrinter["PRINTER.TXT"] = kOtherFiles.at("PRINTER.TXT");
  // The same --out a second time: the archive already there is replaced.
  ASSERT_EQ(run({"--out", archive.string(), "--with-printer"}).status, 0);
  EXPECT_EQ(unpacked(archive), inFolder(withPrinter, top));
}

// A backup never copies a change half done: a file that another program
// writes past the wait is in use, and no archive is made; one that a killed
// program left half written is put back first and copied as it was.
TEST_F(BackupCommandTest, AFileBeingWrittenIsInUseAndOneLeftHalfWrittenIsCopiedAsItWas) {
  const std::string taxes = (folder / "TAXES93.DAT").string();
  {
    // The lock has to be gone before the next backup, so the writer lives only in this block.
    RecordFile writer(taxes, 48);
    ASSERT_TRUE(writer.lock());
    const Outcome held = run({"--out", archive.string()});
    EXPECT_EQ(held.status, 1);
    EXPECT_EQ(held.err, "tallyup backup: " + taxes + " is in use by another TALLYUP program.\n");
    EXPECT_EQ(held.out, "");
    EXPECT_FALSE(fs::exists(archive));
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    RecordFile writer(taxes, 48);
    // The child does not commit: _exit ends it without destructors or exit handlers, so neither
    // the transaction nor the fixture, whose files the parent still needs, gets to clean up.
    DataTransaction t;
    t.write(writer, 2, RecordBytes(48, 'n'));
    ::_exit(0);  // killed before its commit
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Shows that the write really was left half done; without the undo file the rest would test
  // nothing.
  ASSERT_TRUE(fs::exists(taxes + ".undo"));
  const Outcome outcome = run({"--out", archive.string()});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(unpacked(archive), inFolder(kDataFiles, todaysFolder()));
  EXPECT_FALSE(fs::exists(taxes + ".undo"));
}

TEST_F(BackupCommandTest, TheDatedNameInTheCurrentFolderAndAnOlderSetupsBondFiles) {
  const fs::path here = m.dataDir / "here";
  fs::create_directory(here);
  // BONDS93.DTA is now in the current folder alone, and is still expected in the archive with the
  // same bytes.
  fs::rename(folder / "BONDS93.DTA", here / "BONDS93.DTA");
  writeFile(here / "BONDS92.DTA", "an older year");
  writeFile(here / "BONDPRIC.DAT", "not this one: the data folder has its own");
  writeFile(here / "BANK193.DAT", "not a bond file");
  // Holds for the rest of the test, so the run without --out puts its archive in this folder.
  const testing::InDirectory in(here);
  const std::string top = todaysFolder();
  ASSERT_EQ(run({}).status, 0);
  auto expected = kDataFiles;
  expected["BONDS92.DTA"] = "an older year";
  EXPECT_EQ(unpacked(here / (top + ".tar.gz")), inFolder(expected, top));
  // The check has to gather files as the backup did, bond files of the current folder included, or
  // it would report BONDS92.DTA as gone.
  EXPECT_EQ(run({"--check", top + ".tar.gz"}).status, 0);
}

TEST_F(BackupCommandTest, CheckFindsTheFilesChangedAddedAndGone) {
  ASSERT_EQ(run({"--out", archive.string()}).status, 0);
  const Outcome same = run({"--check", archive.string()});
  EXPECT_EQ(same.status, 0) << same.err;
  EXPECT_EQ(same.out, archive.string() + ": 12 files, the same as in " + folder.string() + ".\n");

  std::string bank = kDataFiles.at("BANK193.DAT");
  // One byte changes while the size stays 64, so comparing sizes would not find it.
  bank[10] = 'X';
  writeFile(folder / "BANK193.DAT", bank);
  EXPECT_EQ(run({"--check", archive.string()}).err, "tallyup backup: " + archive.string() +
                                                        " does not match " + folder.string() +
                                                        ": 1 file differs.\n");
  fs::remove(folder / "ACME.PRJ");
  writeFile(folder / "SHOP.ACC", std::string(90, 'n'));
  writeFile(folder / "PRINTER.TXT", "printed since");  // not a file of the backup
  const Outcome changed = run({"--check", archive.string()});
  EXPECT_EQ(changed.status, 1);
  // One file of each kind, gone, changed and added, listed by name and not by kind.
  EXPECT_EQ(changed.out,
            "  ACME.PRJ: in the archive, not in the folder\n"
            "  BANK193.DAT: changed since the backup\n"
            "  SHOP.ACC: not in the archive\n");
  EXPECT_EQ(changed.err, "tallyup backup: " + archive.string() + " does not match " +
                             folder.string() + ": 3 files differ.\n");
  // With the option the printer file counts, and the archive, made without it, lacks it.
  EXPECT_NE(run({"--check", archive.string(), "--with-printer"}).out.find("  PRINTER.TXT: not in"),
            std::string::npos);
}

TEST_F(BackupCommandTest, NamesOutsideAsciiAsTheFolderHasThem) {
  // A business typed as Café is named in UTF-8; one of an older setup kept
  // its code page's byte (130 is é in code page 437).
  auto files = kDataFiles;
  // C3 A9 is valid UTF-8 and a lone 82 is not; either name must come back byte for byte.
  files["Caf\xC3\xA9.ACC"] = std::string(90, 'u');
  files["CAF\x82.PRJ"] = std::string(128, 'c');
  writeFile(folder / "Caf\xC3\xA9.ACC", files["Caf\xC3\xA9.ACC"]);
  writeFile(folder / "CAF\x82.PRJ", files["CAF\x82.PRJ"]);
  const Outcome outcome = run({"--out", archive.string()});
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  EXPECT_EQ(unpacked(archive), inFolder(files, todaysFolder()));
  const Outcome same = run({"--check", archive.string()});
  EXPECT_EQ(same.status, 0) << same.out << same.err;

  // The same files packed by tar, which gives a name outside ASCII in UTF-8.
  const fs::path packed = m.dataDir / "packed.tar.gz";
  // Packs the folder that unpacked(archive) left behind above, so it has to come after that call.
  // The check must also accept an archive that the command did not write itself.
  const auto ran =
      testing::runCommand("tar --format=pax -czf '" + packed.string() + "' -C '" +
                          (m.dataDir / "unpacked").string() + "' " + todaysFolder() + " 2>&1");
  ASSERT_EQ(ran.status, 0) << ran.output;
  const Outcome byTar = run({"--check", packed.string()});
  EXPECT_EQ(byTar.status, 0) << byTar.out << byTar.err;
}

TEST_F(BackupCommandTest, AnArchiveThatIsNotABackupIsSaidSo) {
  ASSERT_EQ(run({"--out", archive.string()}).status, 0);
  // Two damaged copies are made from this. In the one cut in half the data breaks off; the other
  // lacks 2 of the 8 bytes of checksum and length that end a gzip stream, so only that last check
  // can notice.
  const std::string whole = fileContents(archive);
  writeFile(m.dataDir / "cut.tar.gz", whole.substr(0, whole.size() / 2));
  // Without the last bytes of the compression's check: every file is still there.
  writeFile(m.dataDir / "short.tar.gz", whole.substr(0, whole.size() - 2));
  // TAXES93.DAT is a proper name for a data file, but with ".." as the top folder its path leads
  // out of the place it is unpacked in, so the whole path has to be judged.
  const auto outside = backupArchive("..", {{{"TAXES93.DAT", "t"}}});
  ASSERT_TRUE(outside);
  writeFile(m.dataDir / "outside.tar.gz", *outside);
  const std::string prefix = "tallyup backup: " + m.dataDir.string();
  // Only the start of each message is compared, since some go on with a reason. The files are
  // looked up in m.dataDir, so "books" is the data folder itself.
  const struct {
    const char* file;
    std::string start;
  } cases[] = {{"cut.tar.gz", prefix + "/cut.tar.gz is not a backup: "},
               {"short.tar.gz", prefix + "/short.tar.gz is not a backup: "},
               {"books/BANK193.DAT", prefix + "/books/BANK193.DAT is not a backup: "},
               {"outside.tar.gz",
                prefix + "/outside.tar.gz is not a backup: ../TAXES93.DAT is not a file of a data "
                         "folder.\n"},
               {"none.tar.gz", prefix + "/none.tar.gz not found.\n"},
               {"books", prefix + "/books is not a file.\n"}};
  for (const auto& c : cases) {
    const Outcome outcome = run({"--check", (m.dataDir / c.file).string()});
    EXPECT_EQ(outcome.status, 1) << c.file;
    EXPECT_TRUE(outcome.err.starts_with(c.start)) << outcome.err;
    // One newline means that each failure is told in a single line, whatever the reason.
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
  }
}

TEST_F(BackupCommandTest, WrongUsageAndAnEmptyFolder) {
  // ".tar.gz" alone is an ending with no name before it. The third case uses a valid ending, so
  // what is refused there is the pair of options.
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"--out", "saved.zip"}, "--out is a file ending in .tar.gz or .tgz, not 'saved.zip'"},
      {{"--out", ".tar.gz"}, "--out is a file ending in .tar.gz or .tgz, not '.tar.gz'"},
      {{"--out", "a.tgz", "--check", "a.tgz"},
       "--check reads an archive, --out writes one: give one of them"},
      {{"--check", ""}, "--check needs an archive"},
      {{"--with-printer=yes"}, "--with-printer takes no value"}};
  for (const auto& c : cases) {
    const Outcome outcome = run(c.arguments);
    EXPECT_EQ(outcome.status, 2) << c.message;
    EXPECT_EQ(outcome.err, "tallyup backup: " + c.message + " (try 'tallyup backup --help')\n");
  }
  // The four other files stay, so the folder is not empty, yet it holds nothing to back up.
  for (const auto& [name, bytes] : kDataFiles) fs::remove(folder / name);
  const Outcome empty = run({"--out", archive.string()});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err,
            "tallyup backup: " + folder.string() + " holds no data files: nothing to back up.\n");
  EXPECT_FALSE(fs::exists(archive));
}

}  // namespace
}  // namespace tallyup
