// Consolidating a 1,000,000-record tax file with a 100,000-record business
// journal (data source P), beside its floors of the same run: both files read
// in blocks (the streamed floor), and the older baseline that reads each file
// whole. Target: the consolidation within 3x of the streamed floor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_data.h"
#include "business/journal_record.h"
#include "runtime/scripted_console.h"
#include "taxcalc/tax_consolidation.h"
#include "taxrecords/tax_record.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

constexpr int kTaxRecords = 1000000;
constexpr int kJournalRecords = 100000;

// Record must be named by the caller because no parameter mentions it, while Make is deduced from
// the lambda. Numbering starts at 1, and both lambdas work out their fields from that number
// alone, so each run measures the same bytes.
template <typename Record, typename Make>
std::string fileBytes(int count, Make make) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(count) * Record::kLength);
  for (int i = 1; i <= count; ++i) {
    const RecordBytes record = make(i).encode();
    bytes.append(record.begin(), record.end());
  }
  return bytes;
}

struct Data {
  Data() {
    // mkdtemp replaces the X's in place, so the name has to be a writable array.
    char name[] = "/tmp/tallyup-bench-XXXXXX";
    dir = ::mkdtemp(name);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a benchmark opens it.
    std::ofstream(taxPath(), std::ios::binary) << fileBytes<TaxRecord>(kTaxRecords, [](int i) {
      TaxRecord r;
      r.code = static_cast<std::int16_t>(i % 46);  // 45 is skipped
      r.date = packDate(1 + i % 12, 1 + i % 28, 91);
      // Signs alternate: record 1 gets 101 and record 2 gets -102.
      r.amount = (i % 2 != 0 ? 1 : -1) * (100 + i % 10000);
      // The name changes only every 46 records, the length of the code cycle, so each of the 12
      // payers meets every code.
      r.payee = "Payer " + std::to_string(i / 46 % 12);  // more payers than the lists hold
      r.purpose = "Purpose " + std::to_string(i % 97);
      return r;
    });
    std::ofstream(journalPath(), std::ios::binary)
        << fileBytes<JournalRecord>(kJournalRecords, [](int i) {
             JournalRecord r;
             r.amount = 100 + i % 100000;
             r.debitCode = static_cast<std::int16_t>(1 + i % 40);
             // Never equal to the debit code: the two differ by 6i + 3 before the remainder, which
             // is odd and so no multiple of 40. Record 1 has debit 2 and credit 11.
             r.creditCode = static_cast<std::int16_t>(1 + (i * 7 + 3) % 40);
             r.payee = "Payee number " + std::to_string(i % 500);
             return r;
           });
  }
  ~Data() { fs::remove_all(dir); }
  fs::path taxPath() const { return dir / "TAXES91.DAT"; }
  fs::path journalPath() const { return dir / "SHOP.ACC"; }
  fs::path dir;
};

// Built on the first call and shared by the benchmarks, so the files are written once a run and
// removed at exit.
Data& data() {
  static Data d;
  return d;
}

void BM_ReadTaxFileAndJournalStreamed(benchmark::State& state) {
  for (auto _ : state) {
    bench::readStreamed(data().taxPath());
    bench::readStreamed(data().journalPath());
  }
}
BENCHMARK(BM_ReadTaxFileAndJournalStreamed)->Unit(benchmark::kMillisecond);

void BM_ReadTaxFileAndJournalOnce(benchmark::State& state) {
  for (auto _ : state) {
    bench::readOnce(data().taxPath());
    bench::readOnce(data().journalPath());
  }
}
BENCHMARK(BM_ReadTaxFileAndJournalOnce)->Unit(benchmark::kMillisecond);

void BM_ConsolidateTaxFileAndJournal(benchmark::State& state) {
  VideoBuffer video;
  ScriptedConsole console{video};
  App app{video, console};
  app.shared.dataPath = data().dir.string() + "/";
  std::int64_t payers = 0;
  for (auto _ : state) {
    // A new session each time keeps one iteration's totals and payers out of the next.
    TaxSession session;
    session.taxFilePath = data().taxPath().string();
    session.businessFilePath = data().journalPath().string();
    if (!loadFromTaxFile(app, session)) state.SkipWithError("not consolidated");
    benchmark::DoNotOptimize(session.totals);
    // Reset so that the counter reports one consolidation, not the sum over the iterations.
    payers = 0;
    for (const Payer& payer : session.payers.interest) payers += !payer.name.empty();
  }
  state.counters["interestPayers"] = static_cast<double>(payers);
  bench::compareWith(state, {"BM_ReadTaxFileAndJournalStreamed", "BM_ReadTaxFileAndJournalOnce"});
}
BENCHMARK(BM_ConsolidateTaxFileAndJournal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallyup
