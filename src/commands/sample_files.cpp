/*
 * Builds a complete data folder from the fixed sample data, passing each entry through the same
 * record functions that turn form texts into records. One SampleWriter is shared by all steps: it
 * creates the files, lists their names and keeps the first problem, after which its further
 * creations and rewrites do nothing. The bank entries come first because the reconciliation marks
 * them and they fill the tax file. The saved tax totals come last because they are read back from
 * the finished tax file. If a problem was kept, the files written so far are removed.
 */
#include "commands/sample_files.h"

#include <optional>
#include <string_view>
#include <system_error>
#include <variant>

#include "bank/bank_balance.h"
#include "bank/bank_record.h"
#include "bank/reconciliation_match.h"
#include "bank/tax_split.h"
#include "business/journal_form.h"
#include "business/project_form.h"
#include "commands/data_folder.h"
#include "commands/sample_year.h"
#include "portfolio/bond_form.h"
#include "portfolio/bond_lines.h"
#include "portfolio/bond_price_history.h"
#include "portfolio/bond_valuation.h"
#include "portfolio/stock_form.h"
#include "portfolio/stock_lines.h"
#include "portfolio/stock_price_history.h"
#include "runtime/atomic_rewrite.h"
#include "runtime/data_file.h"
#include "taxcalc/business_income.h"
#include "taxcalc/saved_tax_file.h"
#include "taxcalc/tax_file_totals.h"
#include "taxrecords/tax_texts.h"

namespace tallyup {

namespace fs = std::filesystem;

namespace {

// Each file of the folder as it is written; the first one that fails stops
// the rest, and its problem is kept.
class SampleWriter {
 public:
  // The calls are kept by reference, so the FileCalls object must outlive the writer.
  SampleWriter(fs::path folder, const FileCalls& calls)
      : folder_(std::move(folder)), calls_(calls) {}

  // The problem text doubles as the failure flag: once it is set it is never cleared or replaced,
  // so the message returned is that of the first failure.
  bool failed() const { return !files_.problem.empty(); }
  SampleFiles result() const { return files_; }

  // Creates the file and lists its name only once it is open, so the removal after a failure
  // touches no name whose creation failed. After an earlier failure it returns nothing without
  // touching the folder.
  template <typename Record>
  std::optional<DataFile<Record>> create(const std::string& name) {
    if (failed()) return std::nullopt;
    auto file = DataFile<Record>::open(path(name), FileAccess::Create, calls_);
    if (!file.isOpen()) return fail(name, file.problem()), std::nullopt;
    files_.written.push_back(name);
    return file;
  }

  // A write that failed: the file's problem.
  template <typename Record>
  bool check(bool written, const DataFile<Record>& file, const std::string& name) {
    if (!written) fail(name, file.problem());
    return written;
  }

  // A transaction that failed: the problem of the file it failed at, which
  // may be any of its files.
  bool check(bool committed, const DataTransaction& transaction) {
    // The failed file is dereferenced here, so pass false only after an append or commit of this
    // transaction has failed.
    if (!committed) {
      const RecordFile& file = *transaction.failedFile();
      if (!failed()) files_.problem = fileProblemText(file.path(), file.problem());
    }
    return committed;
  }

  // A value of the sample that the record code refused: a fault of the sample.
  bool refuse(const std::string& name, const std::string& why) {
    if (!failed()) files_.problem = name + ": " + why;
    return false;
  }

  void writeText(const std::string& name, std::string_view bytes) {
    // Lets callers write without testing for an earlier failure first.
    if (failed()) return;
    // A rewrite that fails leaves no file of the name behind.
    if (const FileProblem problem = rewriteFile(path(name), bytes, calls_);
        problem != FileProblem::None)
      return fail(name, problem);
    files_.written.push_back(name);
  }

 private:
  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  void fail(const std::string& name, FileProblem problem) {
    if (!failed()) files_.problem = fileProblemText(path(name), problem);
  }

  fs::path folder_;
  const FileCalls& calls_;
  SampleFiles files_;
};

void writeSettings(SampleWriter& writer) {
  // The bytes are kept in a named variable because the view passed on points into them and must
  // stay valid until the write is done.
  RecordBytes bytes = sample::settings().encode();
  writer.writeText(kSettingsFileName,
                   std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string bankFileNameOf(int account) {
  return bankFileName(std::to_string(account), sample::kYear);
}

// Every transaction as the entry saves it: the bank record with its running
// balance and its tax records, together.
void writeBankYear(SampleWriter& writer, std::vector<DataFile<BankRecord>>& accounts,
                   DataFile<TaxRecord>& taxes) {
  const Settings settings = sample::settings();
  for (const sample::BankEntry& entry : sample::bankEntries()) {
    // Accounts are numbered from 1 and the vector from 0, so account 2 is element 1. This needs
    // one open file for each account, which is why the caller comes here only when no creation
    // failed.
    DataFile<BankRecord>& bank = accounts[static_cast<std::size_t>(entry.account - 1)];
    BankBasis basis;
    // Records are numbered from 1, so the count is also the number of the last record. That record
    // carries the running balance the next entry builds on; for an empty file the basis keeps its
    // default last record.
    basis.lastNumber = bank.count();
    if (basis.lastNumber > 0) basis.last = bank.read(basis.lastNumber);
    const BankSave saved = saveBankTexts(entry.texts, basis);
    if (const auto* refusal = std::get_if<BankRefusal>(&saved)) {
      writer.refuse(bankFileNameOf(entry.account), refusal->message);
      return;
    }
    // Just the first write is taken, and it is appended as the new record of the account.
    const BankRecord& record = std::get<std::vector<BankWrite>>(saved).front().record;
    // One transaction for each entry keeps a bank record and its tax records together. After a
    // failed append the short circuit skips the remaining appends and the commit.
    DataTransaction entered;
    bool written = entered.append(bank, record);
    for (const TaxRecord& tax : splitIntoTaxRecords(record, settings))
      written = written && entered.append(taxes, tax);
    if (!writer.check(written && entered.commit(), entered)) return;
  }
}

void reconcileStatement(SampleWriter& writer, std::vector<DataFile<BankRecord>>& accounts) {
  const sample::ClearedStatement statement = sample::januaryStatement();
  DataFile<BankRecord>& bank = accounts[static_cast<std::size_t>(statement.account - 1)];
  // Kept outside the callback because the marking reports only whether its writing worked. Without
  // this flag a statement that does not match would pass for success.
  bool matched = false;
  const bool marked = markClearedRecords(bank, [&](const std::vector<BankRecord>& records) {
    const Reconciliation result = matchClearedItems(records, statement.startingBalance,
                                                    {statement.checks, statement.deposits});
    // All or nothing: a single check or deposit not found makes the callback return an empty list,
    // so no record number is offered for marking.
    matched = result.checksNotFound.empty() && result.depositsNotFound.empty();
    return matched ? result.cleared : std::vector<int>{};
  });
  // A write failure is tested before the match, since its problem is the one to report and the
  // flag may not have been set.
  if (!writer.check(marked, bank, bankFileNameOf(statement.account))) return;
  if (!matched) writer.refuse(bankFileNameOf(statement.account), "the statement does not match");
}

void writeTypedTaxRecords(SampleWriter& writer, DataFile<TaxRecord>& taxes,
                          const std::string& name) {
  for (const std::vector<std::string>& texts : sample::typedTaxRecords()) {
    const std::optional<TaxRecord> record = taxRecordFromTexts(texts);
    // A sample text that does not fit is a refusal, not a file problem, and it too ends the whole
    // sample year.
    if (!record) return void(writer.refuse(name, "a tax record does not fit its fields"));
    if (!writer.check(taxes.append(*record), taxes, name)) return;
  }
}

void writeBusiness(SampleWriter& writer) {
  const std::string business = sample::kBusiness;
  // If a project cannot be written the function returns. If the file cannot be created, the
  // journal's creation below yields nothing as well, because the writer has already failed.
  if (auto projects = writer.create<ProjectRecord>(business + ".PRJ"))
    for (const std::vector<std::string>& texts : sample::projects())
      if (!writer.check(projects->append(projectRecordFromTexts(texts)), *projects,
                        business + ".PRJ"))
        return;
  if (auto journal = writer.create<JournalRecord>(business + ".ACC"))
    for (const std::vector<std::string>& texts : sample::journal()) {
      const std::optional<JournalRecord> record = journalRecordFromTexts(texts);
      if (!record) return void(writer.refuse(business + ".ACC", "an entry does not fit"));
      if (!writer.check(journal->append(*record), *journal, business + ".ACC")) return;
    }
}

// A file of holdings as the portfolio update builds it: the end record
// first, then each line added at the end, the end record moving behind it.
// The lines written, or nothing after the writer's problem.
template <typename Record, typename Holding, typename FromForm, typename AddLine>
std::optional<std::vector<Record>> writeHoldings(SampleWriter& writer, const std::string& name,
                                                 const std::vector<Holding>& holdings,
                                                 FromForm fromForm, AddLine addLine) {
  auto file = writer.create<Record>(name);
  // The end record has to be there before the first line is added, because the loop finds the
  // number of existing lines with linesBeforeEndRecord.
  if (!file || !writer.check(file->write(1, asEndRecord(Record{})), *file, name))
    return std::nullopt;
  // Collected in the order of the holdings, so that index k means the same holding in both lists
  // when the price history is built.
  std::vector<Record> lines;
  for (const Holding& holding : holdings) {
    const std::optional<Record> line = fromForm(holding.texts);
    if (!line) return writer.refuse(name, "a line does not fit its fields"), std::nullopt;
    const std::vector<Record> records = file->readAll();
    for (const auto& [n, record] : addLine(records, linesBeforeEndRecord(records), *line))
      if (!writer.check(file->write(n, record), *file, name)) return std::nullopt;
    lines.push_back(*line);
  }
  return lines;
}

// The price history of the dates, each date's block saved after the others
// as a valuation saves it. lineOf(k, d): line k's entry at date d.
template <typename Block, typename LineOf, typename Save>
std::string priceHistory(const std::vector<std::string>& dates, std::size_t lines, LineOf lineOf,
                         Save save) {
  // The text grows by passing through save once for each date, so the dates must be listed in the
  // order their blocks are to be saved. No dates give an empty history.
  std::string history;
  for (std::size_t d = 0; d < dates.size(); ++d) {
    Block block{parseDate(dates[d]), {}};
    for (std::size_t k = 0; k < lines; ++k) block.lines.push_back(lineOf(k, d));
    history = save(history, block);
  }
  return history;
}

void writeBonds(SampleWriter& writer) {
  const std::vector<sample::BondHolding> holdings = sample::bondHoldings();
  const auto lines = writeHoldings<BondRecord>(
      writer, std::string("BONDS") + sample::kYear + ".DTA", holdings,
      [](const std::vector<std::string>& texts) { return bondFromForm(texts); },
      [](const std::vector<BondRecord>& records, int count, const BondRecord& line) {
        // The bond code returns a first record number and consecutive records, while writeHoldings
        // expects number and record pairs. A first number of 2 with two records becomes 2 and 3.
        const BondRecordWrites writes = addBondLine(records, count + 1, line);
        std::vector<std::pair<int, BondRecord>> numbered;
        for (std::size_t k = 0; k < writes.records.size(); ++k)
          numbered.emplace_back(writes.first + static_cast<int>(k), writes.records[k]);
        return numbered;
      });
  // No lines means the writer already holds the problem, so there is no price history to write.
  if (!lines) return;
  writer.writeText(kBondPriceFileName, priceHistory<BondPriceBlock>(
                                           sample::bondPriceDates(), lines->size(),
                                           [&](std::size_t k, std::size_t d) {
                                             // Bond prices are given in hundredths in the sample
                                             // data: 97800 is saved as 978.00. The holdings must
                                             // have one price and one dividend for each date, as d
                                             // indexes both.
                                             return BondPriceLine{
                                                 bondHistoryName((*lines)[k]),
                                                 static_cast<double>(holdings[k].prices[d]) / 100,
                                                 holdings[k].dividends[d]};
                                           },
                                           saveBondPrices));
}

void writeStocks(SampleWriter& writer) {
  const std::vector<sample::StockHolding> holdings = sample::stockHoldings();
  const auto lines = writeHoldings<StockRecord>(
      writer, std::string(sample::kPortfolio) + ".DTA", holdings,
      [](const std::vector<std::string>& texts) { return stockFromForm(texts); },
      [](const std::vector<StockRecord>& records, int count, const StockRecord& line) {
        // The result already has the number and record pairs writeHoldings wants, so it needs no
        // renumbering as the bonds do. The line goes in after the last one, at count + 1.
        return insertStockLine(records, count, count + 1, line);
      });
  if (!lines) return;
  writer.writeText(stockPriceFileName(sample::kPortfolio),
                   priceHistory<StockPriceBlock>(
                       sample::stockPriceDates(), lines->size(),
                       [&](std::size_t k, std::size_t d) {
                         // Stock prices are already in whole units, so unlike the bonds they are
                         // not divided by 100.
                         return StockPriceLine{(*lines)[k].symbol, holdings[k].prices[d],
                                               holdings[k].dividends[d], 0};
                       },
                       saveStockPrices));
}

// The tax program's consolidation of the year's tax file and the business
// journal, saved as its saved tax data.
void writeSavedTaxFile(SampleWriter& writer, const DataFile<TaxRecord>& taxes) {
  const std::string name = std::string(sample::kSavedTaxFile) + ".TAX";
  TaxFileTotals tally = totalTaxRecords(taxes.readAll());
  BusinessBalances business;
  // The journal is posted from the sample texts again, not from its file. Texts that do not fit
  // are skipped here, but writeBusiness has refused such an entry before this point is reached.
  for (const std::vector<std::string>& texts : sample::journal())
    if (const std::optional<JournalRecord> record = journalRecordFromTexts(texts))
      business.post(record->amount, record->debitCode, record->creditCode);
  std::optional<SavedTaxFile> saved;
  // The order matters: business income is added only to totals that did not overflow. If either
  // test fails nothing is saved and the refusal below is given.
  if (!tally.overflowCode && addBusinessIncome(tally.totals, business))
    saved = savedTaxFileFrom(tally.totals, tally.payers);
  if (!saved) return void(writer.refuse(name, "a total does not fit its field"));
  const RecordBytes bytes = saved->encode();
  writer.writeText(name,
                   std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

SampleFiles writeSampleYear(const fs::path& folder, const FileCalls& calls) {
  SampleWriter writer(folder, calls);
  writeSettings(writer);
  // After a failed creation this holds fewer files than there are accounts, so it may be indexed
  // only while the writer has no failure.
  std::vector<DataFile<BankRecord>> accounts;
  for (int account = 1; account <= sample::settings().bankAccounts; ++account)
    if (auto file = writer.create<BankRecord>(bankFileNameOf(account)))
      accounts.push_back(std::move(*file));
  const std::string taxName = taxFileName(sample::kYear);
  std::optional<DataFile<TaxRecord>> taxes = writer.create<TaxRecord>(taxName);
  if (taxes && !writer.failed()) {
    writeBankYear(writer, accounts, *taxes);
    if (!writer.failed()) reconcileStatement(writer, accounts);
    if (!writer.failed()) writeTypedTaxRecords(writer, *taxes, taxName);
  }
  // These three need no test before them: after a failure create and writeText do nothing, so each
  // step falls through.
  writeBusiness(writer);
  writeBonds(writer);
  writeStocks(writer);
  // Has to follow the bank entries and the typed records, whose tax records it totals from the
  // file.
  if (taxes && !writer.failed()) writeSavedTaxFile(writer, *taxes);

  SampleFiles files = writer.result();
  if (!files.problem.empty()) {
    // The folder held none of these files: what was written goes again.
    std::error_code error;
    // The error code form of remove does not throw, and its result is ignored so that the problem
    // of the write stays the one returned. The names stay in the list, so callers should test the
    // problem and not the list.
    for (const std::string& name : files.written) fs::remove(folder / name, error);
  }
  return files;
}

}  // namespace tallyup
