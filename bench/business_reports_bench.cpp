// The income statement, the balance sheet, the general ledger of all 40
// accounts and the journal listing over a journal of 100,000 and of
// 1,000,000 records, each beside its floors of the same run: the journal read
// in blocks (and, for what is printed, the same bytes written in blocks and
// put on the disk: the streamed floor), and the older baseline that reads the
// journal whole and writes the bytes at once. Target: a report within 1.5
// times the CPU of its streamed floor. The ledger writes a line for each
// posting (two for each record), so it is measured to the printer file and to
// a sink that keeps nothing; run in a child process of its own, the memory
// it adds at its peak (peak_MiB) must not grow with the journal.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "bench_data.h"
#include "business/business.h"
#include "business/business_files.h"
#include "business/business_reports.h"
#include "business/general_ledger.h"
#include "business/journal_display.h"
#include "business/journal_record.h"
#include "kit/print_destination.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

// Written a record at a time, so that the benchmark process stays small.
void writeJournal(const fs::path& path, int records) {
  std::ofstream out(path, std::ios::binary);
  for (int i = 1; i <= records; ++i) {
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
    out.write(reinterpret_cast<const char*>(record.data()),
              static_cast<std::streamsize>(record.size()));
  }
}

struct Data : bench::DataDir {
  explicit Data(int records) { writeJournal(journalPath(), records); }
  fs::path journalPath() const { return dir / "ACME.ACC"; }
};

// The journal of a benchmark's size (its argument), made the first time it is asked for.
Data& data(const benchmark::State& state) {
  static std::map<int, std::unique_ptr<Data>> made;
  const int records = static_cast<int>(state.range(0));
  std::unique_ptr<Data>& d = made[records];
  if (!d) d = std::make_unique<Data>(records);
  return *d;
}

struct Program : bench::Program {
  explicit Program(const Data& data) : bench::Program(data) { business.name = "ACME"; }
  Business business;
};

// The keys of the ledger of all accounts to the printer file: the account
// question, Y to print and the paper, and a key after each account.
void typeLedgerOfAllAccounts(Program& program) {
  program.console.type("A\r").key("Y").key(" ");
  for (int account = 1; account <= 40; ++account) program.console.key(" ");
}

void ledgerOfAllAccounts(const Data& d) {
  Program program(d);
  typeLedgerOfAllAccounts(program);
  runGeneralLedger(program.app, program.business);
}

// The journal listed from its first record to the printer file, the
// correction declined.
void journalListing(const Data& d) {
  Program program(d);
  program.console.key("Y").key(" ").key("N");
  JournalFile file = JournalFile::open(d.journalPath().string(), FileAccess::Update);
  listJournal(program.app, file, JournalSelection{'B', "1"});
}

// The bytes a report prints, for its floors: made once a size.
const std::string& printedBytes(const Data& d, void (*print)(const Data&)) {
  static std::map<std::pair<const Data*, void (*)(const Data&)>, std::string> made;
  std::string& bytes = made[{&d, print}];
  if (bytes.empty()) {
    fs::remove(d.printerPath());
    print(d);
    std::ifstream in(d.printerPath(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  return bytes;
}

void BM_ReadJournalStreamed(benchmark::State& state) {
  const fs::path path = data(state).journalPath();
  for (auto _ : state) bench::readStreamed(path);
}

void BM_ReadJournalOnce(benchmark::State& state) {
  const fs::path path = data(state).journalPath();
  for (auto _ : state) bench::readOnce(path);
}

// The default period (1/1 to 12/31 of 1991, the console's year), all projects, on the screen.
void BM_IncomeStatement(benchmark::State& state) {
  const Data& d = data(state);
  for (auto _ : state) {
    state.PauseTiming();
    Program program(d);
    program.console.key("\r").key("\r").key("Y").key("N").key(" ");
    state.ResumeTiming();
    runIncomeStatement(program.app, program.business);
  }
  bench::compareWith(state, {"BM_ReadJournalStreamed", "BM_ReadJournalOnce"});
}

void BM_BalanceSheet(benchmark::State& state) {
  const Data& d = data(state);
  for (auto _ : state) {
    state.PauseTiming();
    Program program(d);
    program.console.key("\r").key("N").key(" ").key(" ");
    state.ResumeTiming();
    runBalanceSheet(program.app, program.business);
  }
  bench::compareWith(state, {"BM_ReadJournalStreamed", "BM_ReadJournalOnce"});
}

// A report to the printer file, the file removed before each run.
void toPrinter(benchmark::State& state, void (*print)(const Data&), const char* floor,
               const char* baseline) {
  const Data& d = data(state);
  bench::timePrintedRuns(state, d.printerPath(), [&] { print(d); });
  state.counters["bytes"] = static_cast<double>(fs::file_size(d.printerPath()));
  bench::compareWith(state, {floor, baseline});
}

// What a printed report cannot do without: the journal read, and its printed
// bytes written and put on the disk; streamed, or read whole and written at once.
template <bool streamed>
void readJournalAndWrite(benchmark::State& state, void (*print)(const Data&)) {
  const Data& d = data(state);
  const std::string& bytes = printedBytes(d, print);
  bench::timePrintedRuns(state, d.printerPath(), [&] {
    bench::readAndWrite<streamed>(d.journalPath(), d.printerPath(), bytes);
  });
}

void BM_GeneralLedgerOfAllAccounts(benchmark::State& state) {
  toPrinter(state, ledgerOfAllAccounts, "BM_ReadJournalAndWriteTheLedgerBytesStreamed",
            "BM_ReadJournalAndWriteTheLedgerBytes");
}
void BM_ReadJournalAndWriteTheLedgerBytesStreamed(benchmark::State& state) {
  readJournalAndWrite<true>(state, ledgerOfAllAccounts);
}
void BM_ReadJournalAndWriteTheLedgerBytes(benchmark::State& state) {
  readJournalAndWrite<false>(state, ledgerOfAllAccounts);
}

void BM_JournalListingToPrinter(benchmark::State& state) {
  toPrinter(state, journalListing, "BM_ReadJournalAndWriteTheListingBytesStreamed",
            "BM_ReadJournalAndWriteTheListingBytes");
}
void BM_ReadJournalAndWriteTheListingBytesStreamed(benchmark::State& state) {
  readJournalAndWrite<true>(state, journalListing);
}
void BM_ReadJournalAndWriteTheListingBytes(benchmark::State& state) {
  readJournalAndWrite<false>(state, journalListing);
}

// The same ledger with the printer channel on /dev/null, which takes the
// bytes and keeps none: what is left is our part, the postings gathered and
// the lines formatted. The null device cannot be synced, so each account's
// end says that the printer file could not be written, and takes a key.
void BM_GeneralLedgerOfAllAccountsToASink(benchmark::State& state) {
  const Data& d = data(state);
  for (auto _ : state) {
    state.PauseTiming();
    Program program(d);
    program.app.printerChannel.open("/dev/null");
    program.console.type("A\r").key("Y").key(" ");
    for (int account = 1; account <= 40; ++account) program.console.key(" ").key(" ");
    state.ResumeTiming();
    runGeneralLedger(program.app, program.business);
  }
  bench::compareWith(state, {"BM_ReadJournalStreamed"});
}

// The ledger to the printer file in a child process: the most memory it
// adds, which must stay the same whatever the journal's size.
void BM_GeneralLedgerPeakMemory(benchmark::State& state) {
  const Data& d = data(state);
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(d.printerPath());
    state.ResumeTiming();
    peak = bench::addedPeakMiBInChild([&] {
      ledgerOfAllAccounts(d);
      return true;
    });
    if (peak < 0) state.SkipWithError("the ledger failed");
  }
  state.counters["peak_MiB"] = peak;
}

#define SIZES Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_ReadJournalStreamed)->SIZES;
BENCHMARK(BM_ReadJournalOnce)->SIZES;
BENCHMARK(BM_IncomeStatement)->SIZES;
BENCHMARK(BM_BalanceSheet)->SIZES;
BENCHMARK(BM_ReadJournalAndWriteTheLedgerBytesStreamed)->SIZES;
BENCHMARK(BM_ReadJournalAndWriteTheLedgerBytes)->SIZES;
BENCHMARK(BM_GeneralLedgerOfAllAccounts)->SIZES;
BENCHMARK(BM_GeneralLedgerOfAllAccountsToASink)->SIZES;
BENCHMARK(BM_GeneralLedgerPeakMemory)->SIZES->UseRealTime();
BENCHMARK(BM_ReadJournalAndWriteTheListingBytesStreamed)->SIZES;
BENCHMARK(BM_ReadJournalAndWriteTheListingBytes)->SIZES;
BENCHMARK(BM_JournalListingToPrinter)->SIZES;

}  // namespace
}  // namespace tallyup
