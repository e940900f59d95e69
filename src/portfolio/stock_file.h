#pragma once
// A portfolio file on the disk (dataPath + the name as typed + ".DTA") and its
// price history beside it, and the name question both stock operations ask.
#include <optional>
#include <string>
#include <vector>

#include "kit/app.h"
#include "kit/open_data_file.h"
#include "portfolio/record_writes.h"
#include "portfolio/stock_lines.h"
#include "portfolio/stock_record.h"
#include "runtime/data_file.h"

namespace tallyup {

inline constexpr int kPortfolioNameHelp = 26;

struct StockFileName {
  std::string typed;  // the portfolio's name as typed, in the code page
  std::string path;   // the portfolio file for the file system
  std::string shown;  // the same in the code page, for messages and the report
  std::string pricePath;
  std::string priceShown;
};

StockFileName stockFileName(const App& app, const std::string& typed);

// The prompt and an eight-character name until it is a plain file name;
// nothing for "N" or "n". ESC goes to the main menu.
std::optional<StockFileName> askPortfolioName(App& app, const std::string& prompt);

struct StockFile {
  DataFile<StockRecord> data;
  std::string shown;   // the file's name in messages
  int stockCount = 0;  // the lines before the end record

  StockRecord readStock(int n) const { return data.read(n); }
  // Lines 1..stockCount.
  std::vector<StockRecord> lines() const;
};

// The file opened and its lines counted; nothing (after a message) when it
// cannot be opened. A file only read (a valuation not saved) may be read-only.
std::optional<StockFile> openStockFile(App& app, const StockFileName& name,
                                       WhenMissing missing = WhenMissing::Create);

// The lines as the file holds them now (rereadLines): the count afresh, and
// what a change of the lines rests on.
SeenRecords rereadStockFile(StockFile& file);

// The records written together, or (after a message) none of them. With
// `seen`, only while the file still holds it (writeRecordsTogether).
bool writeStockRecords(App& app, StockFile& file, const StockWrites& writes,
                       SeenRecords* seen = nullptr);

}  // namespace tallyup
