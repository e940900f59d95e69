// What a transaction costs on the disk: marking thousands of records of a
// bank file in place (a reconciliation), appending thousands (an import), and
// one entry into two files (a bank entry with its tax record), each put on
// the disk at its commit with its undo journal. Most of the time is the
// syncs: a transaction must cost a few, never one a record.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_data.h"
#include "runtime/data_file.h"

namespace tallyup {
namespace {

constexpr int kLength = 64;

std::string records(int count) {
  std::string bytes;
  for (int n = 0; n < count; ++n)
    bytes += std::string(kLength - 1, static_cast<char>('A' + n % 26)) + 'O';
  return bytes;
}

void BM_MarkRecordsInPlace(benchmark::State& state) {
  const bench::DataDir data;
  const auto path = (data.dir / "BANK191.DAT").string();
  const int count = static_cast<int>(state.range(0));
  const std::string pristine = records(count);
  const RecordBytes marked(kLength, 'C');
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << pristine;
    state.ResumeTiming();
    RecordFile file(path, kLength, FileAccess::Update);
    DataTransaction t;
    for (int n = 1; n <= count; ++n) t.write(file, n, marked);
    benchmark::DoNotOptimize(t.commit());
  }
}
BENCHMARK(BM_MarkRecordsInPlace)->Arg(1)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_AppendRecords(benchmark::State& state) {
  const bench::DataDir data;
  const auto path = (data.dir / "BANK191.DAT").string();
  const int count = static_cast<int>(state.range(0));
  const std::string pristine = records(100);
  const RecordBytes entry(kLength, 'D');
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << pristine;
    state.ResumeTiming();
    RecordFile file(path, kLength, FileAccess::Update);
    DataTransaction t;
    for (int n = 1; n <= count; ++n) t.write(file, 100 + n, entry);
    benchmark::DoNotOptimize(t.commit());
  }
}
BENCHMARK(BM_AppendRecords)->Arg(1)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_EntryIntoTwoFiles(benchmark::State& state) {
  const bench::DataDir data;
  const auto bankPath = (data.dir / "BANK191.DAT").string();
  const auto taxPath = (data.dir / "TAXES91.DAT").string();
  std::ofstream(bankPath, std::ios::binary) << records(100);
  std::ofstream(taxPath, std::ios::binary) << records(100);
  RecordFile bank(bankPath, kLength, FileAccess::Update);
  RecordFile tax(taxPath, kLength, FileAccess::Update);
  const RecordBytes entry(kLength, 'D');
  for (auto _ : state) {
    DataTransaction t;
    t.write(bank, bank.count() + 1, entry);
    t.write(tax, tax.count() + 1, entry);
    benchmark::DoNotOptimize(t.commit());
  }
}
BENCHMARK(BM_EntryIntoTwoFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallyup
