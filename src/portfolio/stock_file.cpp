/*
 * Turns a typed portfolio name into paths, opens the file and keeps the count of its lines beside
 * it. The end record lies in the same file as the lines, so stockCount is what tells them apart:
 * it is set on opening and again by rereadStockFile. Rereading and writing go through the shared
 * record templates, and a failed write shows its message there, not here.
 */
#include "portfolio/stock_file.h"

#include "kit/field_editor.h"
#include "kit/frame.h"
#include "kit/jump.h"
#include "kit/plain_file_name.h"
#include "kit/prompts.h"
#include "kit/record_text.h"
#include "portfolio/stock_price_history.h"
#include "runtime/cp437.h"
#include "runtime/file_lookup.h"

namespace tallyup {

StockFileName stockFileName(const App& app, const std::string& typed) {
  const std::string& dataPath = app.shared.dataPath;
  const std::string file = typed + ".DTA";
  const std::string prices = stockPriceFileName(typed);
  return {typed, typedNamePath(dataPath, file), pathToCodePage(dataPath) + file,
          typedNamePath(dataPath, prices), pathToCodePage(dataPath) + prices};
}

std::optional<StockFileName> askPortfolioName(App& app, const std::string& prompt) {
  for (;;) {
    showPrompt(app, prompt);
    std::string mask = "????????";
    const FieldEdit edit = editField(app, "", mask, 1, kPortfolioNameHelp);
    if (edit.key == keys::Esc) goToMainMenu();
    const std::string name = withoutTrailingBlanks(edit.value);
    if (name == "N" || name == "n") return std::nullopt;
    // The name becomes part of a path: it may not lead out of the data folder.
    if (isPlainFileName(name)) return stockFileName(app, name);
    showMessage(app, "The name must be a plain file name, without / and not only dots");
  }
}

// readAll also returns the end record and whatever follows it; cutting to stockCount leaves the
// lines alone.
std::vector<StockRecord> StockFile::lines() const {
  std::vector<StockRecord> result = data.readAll();
  result.resize(static_cast<std::size_t>(stockCount));
  return result;
}

std::optional<StockFile> openStockFile(App& app, const StockFileName& name, WhenMissing missing) {
  std::optional<DataFile<StockRecord>> file = openDataFile<StockRecord>(app, name.path, missing);
  if (!file) return std::nullopt;
  const int count = linesBeforeEndRecord(file->readAll());
  return StockFile{std::move(*file), name.shown, count};
}

// stockCount is passed by reference, so it changes along with the returned bytes; a count copied
// before the call may be out of date.
SeenRecords rereadStockFile(StockFile& file) {
  return rereadLines(file.data, file.stockCount);
}

bool writeStockRecords(App& app, StockFile& file, const StockWrites& writes, SeenRecords* seen) {
  return writeRecordsTogether(app, file.data, file.shown, writes, seen);
}

}  // namespace tallyup
