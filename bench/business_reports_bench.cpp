// The income statement, the balance sheet and the general ledger of all 40
// accounts over a 1,000,000-record journal, beside the baseline of the same
// run: one sequential read of the journal file. Each report reads the
// journal once. Target: a report within 3x of the baseline. The ledger also
// writes a line for each posting (two for each record) to the printer file,
// so it is measured twice, to the file and to a sink that keeps nothing, and
// has a second baseline: the read and one durable write of its bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_data.h"
#include "business/business.h"
#include "business/business_reports.h"
#include "business/general_ledger.h"
#include "business/journal_record.h"
#include "kit/print_destination.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 1000000;

std::string journalBytes() {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(kRecords) * kJournalRecordLength);
  for (int i = 1; i <= kRecords; ++i) {
    JournalRecord r;
    r.date = packDate(1 + i % 12, 1 + i % 28, 91);
    r.amount = 100 + i % 100000;
    r.debitCode = static_cast<std::int16_t>(1 + i % 40);
    r.creditCode = static_cast<std::int16_t>(1 + (i * 7 + 3) % 40);
    r.project = static_cast<std::int16_t>(i % 5);
    r.reference = "REF" + std::to_string(i % 1000);
    r.payee = "Payee number " + std::to_string(i % 500);
    r.remarks = "Remarks " + std::to_string(i % 97);
    const RecordBytes record = r.encode();
    bytes.append(record.begin(), record.end());
  }
  return bytes;
}

struct Data : bench::DataDir {
  Data() { std::ofstream(journalPath(), std::ios::binary) << journalBytes(); }
  fs::path journalPath() const { return dir / "ACME.ACC"; }
};

Data& data() {
  static Data d;
  return d;
}

struct Program : bench::Program {
  Program() : bench::Program(data()) { business.name = "ACME"; }
  Business business;
};

void BM_ReadJournalOnce(benchmark::State& state) {
  const fs::path path = data().journalPath();
  for (auto _ : state) {
    bench::readOnce(path);
  }
}
BENCHMARK(BM_ReadJournalOnce)->Unit(benchmark::kMillisecond);

// The default period (1/1 to 12/31 of 1991, the console's year), all projects, on the screen.
void BM_IncomeStatement(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Program program;
    program.console.key("\r").key("\r").key("Y").key("N").key(" ");
    state.ResumeTiming();
    runIncomeStatement(program.app, program.business);
  }
}
BENCHMARK(BM_IncomeStatement)->Unit(benchmark::kMillisecond);

void BM_BalanceSheet(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Program program;
    program.console.key("\r").key("N").key(" ").key(" ");
    state.ResumeTiming();
    runBalanceSheet(program.app, program.business);
  }
}
BENCHMARK(BM_BalanceSheet)->Unit(benchmark::kMillisecond);

// All 40 accounts to the printer file: two lines a record.
void BM_GeneralLedgerOfAllAccounts(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(data().printerPath());
    Program program;
    program.console.type("A\r").key("Y").key(" ");
    for (int account = 1; account <= 40; ++account) program.console.key(" ");
    state.ResumeTiming();
    runGeneralLedger(program.app, program.business);
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(data().printerPath()));
}
BENCHMARK(BM_GeneralLedgerOfAllAccounts)->Unit(benchmark::kMillisecond);

// The same report with the printer channel on /dev/null, which takes the
// bytes and keeps none: what is left is our part, the postings gathered and
// the lines formatted. The null device cannot be synced, so each account's
// end says that the printer file could not be written, and takes a key.
void BM_GeneralLedgerOfAllAccountsToASink(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Program program;
    program.app.printerChannel.open("/dev/null");
    program.console.type("A\r").key("Y").key(" ");
    for (int account = 1; account <= 40; ++account) program.console.key(" ").key(" ");
    state.ResumeTiming();
    runGeneralLedger(program.app, program.business);
  }
}
BENCHMARK(BM_GeneralLedgerOfAllAccountsToASink)->Unit(benchmark::kMillisecond);

// What the ledger cannot do without: the journal read once and its printed
// bytes written once and put on the disk.
void BM_ReadJournalAndWriteTheLedgerBytes(benchmark::State& state) {
  const fs::path ledger = data().dir / "LEDGER.TXT";
  if (!fs::exists(ledger)) {
    fs::remove(data().printerPath());
    Program program;
    program.console.type("A\r").key("Y").key(" ");
    for (int account = 1; account <= 40; ++account) program.console.key(" ");
    runGeneralLedger(program.app, program.business);
    fs::rename(data().printerPath(), ledger);
  }
  std::string bytes(fs::file_size(ledger), '\0');
  std::ifstream(ledger, std::ios::binary).read(bytes.data(), static_cast<long>(bytes.size()));
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(data().printerPath());
    state.ResumeTiming();
    bench::readOnce(data().journalPath());
    bench::writeDurably(data().printerPath(), bytes);
  }
}
BENCHMARK(BM_ReadJournalAndWriteTheLedgerBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallyup
