/*
 * Table tests for what goes into a backup and what is accepted back from one: names are
 * classified, two folder listings are merged into one list of files, archive paths are reduced to
 * plain names, and archived bytes are compared with the folder's. Names and bytes are passed in as
 * literals, so the tests create no files. An expected std::nullopt means the name or path is
 * refused, and lists are compared whole, so their order counts too.
 */
#include "commands/backup_files.h"

#include <gtest/gtest.h>

namespace tallyup {
namespace {

using Kind = DataFileKind;

// Refused names sit beside accepted ones to fix the digit counts: BANK193.DAT is account 1 and
// year 93, so BANK19.DAT is one digit short and BANK1993.DAT one too long. The match must cover
// the whole name, or BONDS93.DTA.new would pass for a portfolio.
TEST(DataFileKind, ByNameInAnyLetterCase) {
  const struct {
    const char* name;
    std::optional<Kind> kind;
  } cases[] = {{"TALLYUP.INI", Kind::Settings},
               {"tallyup.ini", Kind::Settings},
               {"BANK193.DAT", Kind::Bank},
               {"bank905.dat", Kind::Bank},
               {"BANK093.DAT", std::nullopt},  // no account 0
               {"BANK1993.DAT", std::nullopt},
               {"BANK19.DAT", std::nullopt},
               {"TAXES93.DAT", Kind::Taxes},
               {"TAXES9.DAT", std::nullopt},
               {"ACME.ACC", Kind::Journal},
               {"acme.acc", Kind::Journal},
               {".ACC", std::nullopt},
               {"ACME.PRJ", Kind::Projects},
               {"BONDS93.DTA", Kind::Portfolio},
               {"GROWTH.DTA", Kind::Portfolio},
               {"BONDPRIC.DAT", Kind::PriceHistory},
               {"GROWPRIC.Dat", Kind::PriceHistory},
               {"ABPRIC.DAT", Kind::PriceHistory},
               {"GROWTHPRIC.DAT", std::nullopt},  // the name's first four letters only
               {"PRIC.DAT", std::nullopt},
               {"SAVED.TAX", Kind::SavedTax},
               {"TaxTable.93", Kind::TaxTable},
               {"TAXTABLE.93", Kind::TaxTable},
               {"TaxTable.9", std::nullopt},
               {"PRINTER.TXT", Kind::Printer},
               {"TEMPO.DAT", std::nullopt},
               {"TALLYUP1.HLP", std::nullopt},
               {"PRINTER.PDF", std::nullopt},
               {"balance93.svg", std::nullopt},
               {"BONDS93.DTA.new", std::nullopt},
               {"tallyup-backup-1993-03-07.tar.gz", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(dataFileKind(c.name), c.kind) << c.name;
  // GROWTH.DTA and GROWPRIC.DAT have the same kinds as the bond files in the table above, so the
  // kind alone cannot tell a bond file.
  for (const char* name : {"BONDS93.DTA", "bonds05.dta", "BONDPRIC.DAT", "bondpric.dat"})
    EXPECT_TRUE(isBondFileName(name)) << name;
  for (const char* name : {"GROWTH.DTA", "BONDS9.DTA", "GROWPRIC.DAT"})
    EXPECT_FALSE(isBondFileName(name)) << name;
}

TEST(BackupFiles, DataFilesAndTheBondFilesAnOlderSetupKeptInTheCurrentFolder) {
  const std::vector<std::string> folder = {"TEMPO.DAT",   "BANK193.DAT", "PRINTER.TXT",
                                           "BONDS93.DTA", "TALLYUP.INI", "TALLYUP1.HLP"};
  // Only the bond files count here: BANK293.DAT and GROWTH.DTA are data files too, yet they stay
  // out. bonds93.dta is the folder's BONDS93.DTA in other letters, and the folder's copy wins.
  const std::vector<std::string> current = {"bonds93.dta", "BONDS92.DTA", "BONDPRIC.DAT",
                                            "BANK293.DAT", "GROWTH.DTA"};
  // The flag is true for a file taken from the current folder. Both sources are merged into one
  // list in name order.
  const std::vector<BackupFile> files = {{"BANK193.DAT", false},
                                         {"BONDPRIC.DAT", true},
                                         {"BONDS92.DTA", true},
                                         {"BONDS93.DTA", false},
                                         {"TALLYUP.INI", false}};
  EXPECT_EQ(backupFiles(folder, current, false), files);
  std::vector<BackupFile> withPrinter = files;
  // Position 4 lies between BONDS93.DTA and TALLYUP.INI, where PRINTER.TXT belongs by name.
  withPrinter.insert(withPrinter.begin() + 4, {"PRINTER.TXT", false});
  EXPECT_EQ(backupFiles(folder, current, true), withPrinter);
  EXPECT_TRUE(backupFiles({"TEMPO.DAT"}, {}, true).empty());
}

// A path needs exactly one non-empty folder and then a real file name, so an entry cannot lead out
// of the folder it is restored to.
TEST(BackupEntryName, OnlyAPlainNameInOneFolder) {
  EXPECT_EQ(backupFolderName(1993, 3, 7), "tallyup-backup-1993-03-07");
  EXPECT_EQ(backupFolderName(2024, 12, 31), "tallyup-backup-2024-12-31");
  const struct {
    const char* path;
    std::optional<std::string> name;
  } cases[] = {{"tallyup-backup-1993-03-07/BANK193.DAT", "BANK193.DAT"},
               {"books/TaxTable.93", "TaxTable.93"},
               {"BANK193.DAT", std::nullopt},
               {"a/b/BANK193.DAT", std::nullopt},
               {"../BANK193.DAT", std::nullopt},
               {"/BANK193.DAT", std::nullopt},
               {"books/..", std::nullopt},
               {"books/", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(backupEntryName(c.path), c.name) << c.path;
}

TEST(CompareBackup, ChangedMissingAndGoneInNameOrder) {
  using What = BackupDifference::What;
  // The archive is out of name order on purpose, while the differences must still come sorted.
  const std::vector<NamedBytes> archived = {
      {"TAXES93.DAT", "tax"}, {"BANK193.DAT", "old"}, {"ACME.ACC", "journal"}, {"GONE.PRJ", "p"}};
  const std::vector<NamedBytes> folder = {
      {"ACME.ACC", "journal"}, {"BANK193.DAT", "new"}, {"NEW.ACC", "n"}, {"TAXES93.DAT", "tax"}};
  const std::vector<BackupDifference> differences = {{"BANK193.DAT", What::Changed},
                                                     {"GONE.PRJ", What::NotInFolder},
                                                     {"NEW.ACC", What::NotInArchive}};
  EXPECT_EQ(compareBackup(archived, folder), differences);
  // The explicit length 3 below keeps the zero byte, which a plain literal would drop.
  EXPECT_TRUE(compareBackup(folder, folder).empty());
  // A byte added at the end is a change too.
  EXPECT_EQ(compareBackup({{"A.ACC", "ab"}}, {{"A.ACC", std::string("ab\0", 3)}}),
            (std::vector<BackupDifference>{{"A.ACC", What::Changed}}));
}

}  // namespace
}  // namespace tallyup
