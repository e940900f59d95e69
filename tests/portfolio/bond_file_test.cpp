// Where the bond files and the bond price history are kept: the data folder,
// or the current directory for one that an earlier setup kept there.
#include "portfolio/bond_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "kit/print_destination.h"
#include "portfolio/bond_price_history.h"
#include "portfolio/bond_test_file.h"
#include "portfolio/bond_valuation_screen.h"
#include "portfolio/portfolio_questions.h"
#include "support/current_directory.h"
#include "support/test_machine.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;
using testing::bond;
using testing::fileText;
using testing::InDirectory;
using testing::TestMachine;
using testing::writeBondFile;

// The program started in a directory of its own, the data folder elsewhere.
struct BondFileLocation : ::testing::Test {
  // Members are initialized in the order they are declared. The machine has to come first, because
  // both directories below are made inside its data directory.
  TestMachine m;
  fs::path start = [this] {
    fs::create_directory(m.dataDir / "start");
    return m.dataDir / "start";
  }();
  // Takes the path of start, so it must stay below it; by then the directory exists.
  InDirectory here{start};
  fs::path folder = [this] {
    fs::create_directory(m.dataDir / "books");
    return m.dataDir / "books";
  }();
  void SetUp() override {
    // File names are appended to the data path directly, so it needs the closing slash.
    m.app.shared.dataPath = folder.string() + "/";
    // The clock's year, 1991, is what makes the current year's file BONDS91.DTA.
    m.console.setClock(ClockTime{1991, 3, 15, 9, 0, 0});
    openOutputChannels(m.app);
  }
};

TEST_F(BondFileLocation, TheDataFolderUnlessOnlyTheCurrentDirectoryHasTheFile) {
  const struct {
    const char* what;
    const char* inFolder;  // the file written there first, or nothing
    const char* inStart;
    bool kept;  // in the current directory
  } cases[] = {
      {"new", nullptr, nullptr, false},
      {"in the data folder", "BONDS91.DTA", nullptr, false},
      {"kept by an earlier setup", nullptr, "BONDS91.DTA", true},
      {"in both", "BONDS91.DTA", "BONDS91.DTA", false},
      {"copied from a DOS disk in lower case", nullptr, "bonds91.dta", true},
  };
  const std::string dataPath = m.app.shared.dataPath;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share both directories, so each begins by removing what the one before it wrote,
    // in either spelling. Removing a file that is not there is no error.
    fs::remove(folder / "BONDS91.DTA");
    fs::remove(start / "BONDS91.DTA");
    fs::remove(start / "bonds91.dta");
    if (c.inFolder) writeBondFile(folder / c.inFolder, {});
    if (c.inStart) writeBondFile(start / c.inStart, {});
    // A file kept in the current directory is named without a folder, and in the capitals asked
    // for even when the disk holds bonds91.dta. With a copy in both places the data folder wins.
    EXPECT_EQ(bondDataPath(dataPath, "BONDS91.DTA"),
              c.kept ? std::string("BONDS91.DTA") : dataPath + "BONDS91.DTA");
  }
}

TEST_F(BondFileLocation, ANewBondFileAndPriceHistoryGoToTheDataFolder) {
  m.console.type("Y").key(" ").type("Y");  // this year, its message, and a new file
  Portfolio portfolio;
  selectBondYear(m.app, portfolio);
  ASSERT_TRUE(portfolio.bonds);
  portfolio.asOfDate = packDate(3, 14, 91);
  ASSERT_TRUE(saveBondHistory(m.app, portfolio, {"CITY OF TULSA 7%"}, {{9850, 35}}));
  EXPECT_TRUE(fs::exists(folder / "BONDS91.DTA"));
  EXPECT_TRUE(fs::exists(folder / kBondPriceFileName));
  // Nothing may stray into the current directory, neither the bond file nor the history.
  EXPECT_TRUE(fs::is_empty(start));
}

TEST_F(BondFileLocation, FilesAnEarlierSetupKeptInTheCurrentDirectoryAreUsedThere) {
  writeBondFile(start / "BONDS91.DTA", {bond("B", "N", 10, "CITY OF TULSA 7%", 1000000)});
  const PackedDate earlier = packDate(1, 2, 91);
  Portfolio portfolio;
  portfolio.asOfDate = earlier;
  // No history exists yet, so this first save goes to the data folder. The rename then moves it to
  // where an earlier setup would have kept it.
  ASSERT_TRUE(saveBondHistory(m.app, portfolio, {"CITY OF TULSA 7%"}, {{9700, 0}}));
  fs::rename(folder / kBondPriceFileName, start / kBondPriceFileName);

  // One answer is enough here, since the existing file is found and no new one is offered.
  m.console.type("Y");
  selectBondYear(m.app, portfolio);
  ASSERT_TRUE(portfolio.bonds);
  EXPECT_EQ(portfolio.bonds->bondCount, 1);
  portfolio.asOfDate = packDate(3, 14, 91);
  ASSERT_TRUE(saveBondHistory(m.app, portfolio, {"CITY OF TULSA 7%"}, {{9850, 35}}));
  EXPECT_FALSE(fs::exists(folder / "BONDS91.DTA"));
  EXPECT_FALSE(fs::exists(folder / kBondPriceFileName));
  const std::string text = fileText(start / kBondPriceFileName);
  // Both dates must be found, which shows that the second save added to the moved history and did
  // not replace it.
  EXPECT_TRUE(findBondPrices(text, earlier));
  EXPECT_TRUE(findBondPrices(text, portfolio.asOfDate));
}

}  // namespace
}  // namespace tallyup
