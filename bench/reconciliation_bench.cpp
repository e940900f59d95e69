// A reconciliation of 100 cleared checks and 100 cleared deposits against a
// bank file of 100,000 records, read from the disk once, every status found
// written and put on the disk together. Target: within 1 second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bank/reconciliation.h"
#include "bench_data.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 100000;
constexpr int kItems = 100;

// Every fifth record is a deposit with an amount of its own; the others are
// checks numbered from 1000 on.
std::string bankFileBytes() {
  std::string bytes;
  std::int32_t balance = 0;
  for (int i = 1; i <= kRecords; ++i) {
    BankRecord r;
    const bool deposit = i % 5 == 0;
    r.type = deposit ? "D" : "W";
    r.budgetCode = "HOM";
    r.checkNumber = static_cast<std::int16_t>(deposit ? 0 : 1000 + i % 30000);
    r.date = packDate(1 + i % 12, 1 + i % 28, 91);
    r.amount = deposit ? 1000 + i : -(100 + i % 50000);
    r.payee = "Payee";
    r.purpose = "Purpose";
    r.status = "O";
    balance += r.amount;
    r.balance = balance;
    const RecordBytes record = r.encode();
    bytes.append(record.begin(), record.end());
  }
  return bytes;
}

// Checks spread over the records numbered first, deposits over the whole
// file up to its last record.
ClearedItems clearedItems() {
  ClearedItems items;
  for (int k = 0; k < kItems; ++k) {
    int check = 1 + k * 299;      // the first record with its number is record `check`
    if (check % 5 == 0) ++check;  // a withdrawal's
    items.checks.push_back(static_cast<std::int16_t>(1000 + check));
    const int deposit = (k + 1) * (kRecords / kItems);  // a multiple of 5
    items.deposits.push_back(1000 + deposit);
  }
  items.checks.push_back(0);
  items.deposits.push_back(0);
  return items;
}

void BM_Reconciliation(benchmark::State& state) {
  const bench::DataDir data;
  const fs::path path = data.dir / "BANK191.DAT";
  const std::string pristine = bankFileBytes();
  const ClearedItems items = clearedItems();
  VideoBuffer video;
  ScriptedConsole console{video};
  App app{video, console};
  std::size_t found = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << pristine;
    state.ResumeTiming();
    BankFile file = BankFile::open(path.string(), FileAccess::Update);
    const Reconciliation result = reconcileBankFile(app, file, 0, items);
    found = 2 * kItems - result.checksNotFound.size() - result.depositsNotFound.size();
  }
  state.counters["cleared"] = static_cast<double>(found);
}

BENCHMARK(BM_Reconciliation)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallyup
