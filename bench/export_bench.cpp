// tallyup export over a year of 500,000 bank records and 500,000 tax records
// (dated through the year, as they are entered), beside its floors: reading
// the same two files and writing the journal's bytes to a new file put on
// the disk and renamed, as the export does, streamed (in blocks) or with the
// files read whole and the bytes written at once. Target: within 2x of the
// floor, and a peak memory that does not grow with the files (within 32 MB
// here).
// Each run is a child process of its own, so that peak_MiB is the run's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bank/bank_record.h"
#include "bench_data.h"
#include "commands/export_command.h"
#include "runtime/atomic_rewrite.h"
#include "taxrecords/tax_record.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 500000;

PackedDate dayOfYear(int k) {
  return packedFromDayNumber(dayNumber(packDate(1, 1, 93)) + k * 365 / kRecords);
}

// Written a record at a time, so that the parent process stays small.
void writeYear(const fs::path& folder) {
  std::ofstream bank(folder / "BANK193.DAT", std::ios::binary);
  std::ofstream taxes(folder / "TAXES93.DAT", std::ios::binary);
  std::int32_t balance = 0;
  for (int k = 0; k < kRecords; ++k) {
    BankRecord r;
    const bool deposit = k % 4 == 0;
    r.type = deposit ? "D" : "W";
    r.budgetCode = k % 3 == 0 ? "HOM" : "CAR";
    r.checkNumber = static_cast<std::int16_t>(deposit ? 0 : 1000 + k % 30000);
    r.date = dayOfYear(k);
    r.amount = deposit ? 7000 + k % 977 : -(100 + k % 5000);
    r.taxCode = static_cast<std::int16_t>(k % 7 == 0 ? 29 : 0);
    r.payee = "Payee " + std::to_string(k % 97);
    r.purpose = "Purpose";
    r.status = k % 2 ? "C" : "O";
    balance += r.amount;
    r.balance = balance;
    const RecordBytes b = r.encode();
    bank.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    TaxRecord t{static_cast<std::int16_t>(1 + k % 44), dayOfYear(k), 100 + k % 9000,
                "Payer " + std::to_string(k % 89), "Purpose"};
    const RecordBytes tb = t.encode();
    taxes.write(reinterpret_cast<const char*>(tb.data()), static_cast<std::streamsize>(tb.size()));
  }
}

// Runs work in a child process; its peak resident memory in MiB.
template <typename Work>
double inChild(Work work) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(work());
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Year {
  Year() { writeYear(data.dir); }
  bench::DataDir data;
};

Year& year() {
  static Year made;
  return made;
}

void BM_ExportJournal(benchmark::State& state) {
  const fs::path folder = year().data.dir;
  const std::string out = (folder / "books.journal").string();
  double peak = 0;
  for (auto _ : state)
    peak = inChild([&] {
      std::ostringstream none, err;
      return runExportCommand({"--year", "93", "--data", folder.string(), "--out", out}, none, err);
    });
  state.counters["peak_MiB"] = peak;
  state.counters["journal_MiB"] = static_cast<double>(fs::file_size(out)) / (1 << 20);
  bench::compareWith(state, {"BM_ReadFilesAndWriteTheJournalsBytesStreamed",
                             "BM_ReadFilesAndWriteTheJournalsBytes"});
}

// The journal's bytes, as the export writes them.
const std::string& journalBytes() {
  static const std::string bytes = [] {
    const fs::path folder = year().data.dir;
    const fs::path journal = folder / "books.journal";
    if (!fs::exists(journal)) {
      std::ostringstream none, err;
      runExportCommand({"--year", "93", "--data", folder.string(), "--out", journal.string()}, none,
                       err);
    }
    std::ifstream in(journal, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  return bytes;
}

// Reading the two files whole and writing the journal's bytes, in a child
// that starts with the bytes in hand.
void BM_ReadFilesAndWriteTheJournalsBytes(benchmark::State& state) {
  const fs::path folder = year().data.dir;
  const std::string& bytes = journalBytes();
  for (auto _ : state)
    inChild([&] {
      bench::readOnce(folder / "BANK193.DAT");
      bench::readOnce(folder / "TAXES93.DAT");
      return rewriteFile((folder / "copy.journal").string(), bytes) == FileProblem::None ? 0 : 1;
    });
  state.counters["journal_MiB"] = static_cast<double>(bytes.size()) / (1 << 20);
}

// The same streamed: the files read in blocks, the bytes written in blocks to
// a new file, put on the disk and renamed over the old one.
void BM_ReadFilesAndWriteTheJournalsBytesStreamed(benchmark::State& state) {
  const fs::path folder = year().data.dir;
  const std::string& bytes = journalBytes();
  const fs::path copy = folder / "copy.journal", fresh = folder / "copy.journal.new";
  for (auto _ : state)
    inChild([&] {
      bench::readStreamed(folder / "BANK193.DAT");
      bench::readStreamed(folder / "TAXES93.DAT");
      fs::remove(fresh);
      bench::writeStreamed(fresh, bytes);
      fs::rename(fresh, copy);
      return 0;
    });
}

BENCHMARK(BM_ExportJournal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadFilesAndWriteTheJournalsBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadFilesAndWriteTheJournalsBytesStreamed)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tallyup
