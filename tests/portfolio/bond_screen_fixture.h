#pragma once
// What the tests of the bond screens share: three holdings, the bond file
// of 1991 opened in a data folder on 3/15/91, checks of the screen's rows,
// a form typed, and a printed line built from its columns.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kit/print_destination.h"
#include "portfolio/bond_test_file.h"
#include "portfolio/portfolio_questions.h"
#include "support/current_directory.h"
#include "support/test_machine.h"

namespace tallyup::testing {

inline const BondRecord kTulsa = bond("B", "N", 10, "CITY OF TULSA 7%", 1000000, 7000, 2, 3, 35000);
inline const BondRecord kFund = bond("F", "S", 250.5F, "NUVEEN TAX FREE", 250000, 65, 12, 1, 1625);
inline const BondRecord kReinvest = bond("R", "Y", 100, "VANGUARD GNMA", 100000, 80, 12, 1, 0);

// A printed line from (column, text) items, as TAB placed them.
inline std::string line(const std::vector<std::pair<std::size_t, std::string>>& items) {
  std::string text;
  for (const auto& [column, item] : items) {
    text.resize(column - 1, ' ');
    text += item;
  }
  return text + "\r\n";
}

struct BondScreenTest : ::testing::Test {
  TestMachine m;
  InDirectory here{m.dataDir};
  Portfolio portfolio;
  void SetUp() override {
    m.console.setClock(ClockTime{1991, 3, 15, 9, 0, 0});
    m.app.shared.dataPath = m.dataPath();
    openOutputChannels(m.app);
  }
  // BONDS91.DTA holding the lines and an end record, chosen as the year's file.
  void open(const std::vector<BondRecord>& lines) {
    writeBondFile("BONDS91.DTA", lines);
    m.console.type("Y");
    selectBondYear(m.app, portfolio);
  }
  auto at(int row, int column, std::string text) {
    return [this, row, column, text](const VideoBuffer&) {
      EXPECT_EQ(m.text(row, column, column + static_cast<int>(text.size()) - 1), text)
          << m.text(row);
    };
  }
  auto onRow(int row, std::string text) {
    return [this, row, text](const VideoBuffer&) {
      EXPECT_NE(m.text(row).find(text), std::string::npos) << m.text(row);
    };
  }
  // The form's fields typed in order, then F5.
  void typeForm(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) m.console.type(text).key(keys::Enter);
    m.console.key(keys::F5);
  }
};

}  // namespace tallyup::testing
