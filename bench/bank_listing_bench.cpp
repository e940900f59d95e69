// The entire bank file (100,000 records) and the entire tax file (100,000
// records) listed to the printer file, each beside its baseline of the same
// run: one sequential read of the data file and one buffered, durable write
// of the same listing bytes. Target: a listing within twice its baseline.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bank/bank_display.h"
#include "bench_data.h"
#include "kit/print_destination.h"
#include "runtime/field_codec.h"
#include "taxrecords/tax_display.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 100000;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string bankFileBytes() {
  std::string bytes;
  std::int32_t balance = 0;
  for (int i = 1; i <= kRecords; ++i) {
    BankRecord r;
    const bool deposit = i % 5 == 0;
    r.type = deposit ? "D" : "W";
    r.budgetCode = deposit ? "INC" : "HOM";
    r.checkNumber = static_cast<std::int16_t>(deposit ? 0 : 1000 + i % 30000);
    r.date = packDate(1 + i % 12, 1 + i % 28, 91);
    r.amount = deposit ? 1000 + i : -(100 + i % 50000);
    r.payee = "Payee number " + std::to_string(i % 500);
    r.purpose = "Purpose " + std::to_string(i % 97);
    r.status = i % 3 == 0 ? "C" : "O";
    balance += r.amount;
    r.balance = balance;
    const RecordBytes record = r.encode();
    bytes.append(record.begin(), record.end());
  }
  return bytes;
}

std::string taxFileBytes() {
  std::string bytes;
  for (int i = 1; i <= kRecords; ++i) {
    const TaxRecord r{static_cast<std::int16_t>(1 + i % 44), packDate(1 + i % 12, 1 + i % 28, 91),
                      i % 2 == 0 ? 2500 + i : -(1200 + i), "Payer " + std::to_string(i % 700),
                      "Purpose " + std::to_string(i % 61)};
    const RecordBytes record = r.encode();
    bytes.append(record.begin(), record.end());
  }
  return bytes;
}

// A data directory with both files and the listing bytes each gives.
struct Data : bench::DataDir {
  Data() {
    writeAll(bankPath(), bankFileBytes());
    writeAll(taxPath(), taxFileBytes());
  }
  fs::path bankPath() const { return dir / "BANK191.DAT"; }
  fs::path taxPath() const { return dir / "TAXES91.DAT"; }
};

Data& data() {
  static Data d;
  return d;
}

// A program that answers "Do you wish to print?" with Y, confirms the paper
// and declines the correction.
struct PrintingProgram : bench::Program {
  PrintingProgram() : bench::Program(data()) { console.key("Y").key(" ").key("N"); }
};

template <typename List>
void listingToPrinter(benchmark::State& state, List list) {
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(data().printerPath());
    PrintingProgram program;
    state.ResumeTiming();
    list(program.app);
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(data().printerPath()));
}

// One read of the data file and one durable write of the listing's bytes.
void baseline(benchmark::State& state, const fs::path& dataFile, const std::string& listing) {
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(data().printerPath());
    state.ResumeTiming();
    bench::readOnce(dataFile);
    bench::writeDurably(data().printerPath(), listing);
  }
}

void listBank(App& app) {
  BankFile file = BankFile::open(data().bankPath().string(), FileAccess::Update);
  listBankRecords(app, file, BankSelection{});
}

void listTax(App& app) {
  listTaxRecords(app, "91", 'A', "");
}

// The bytes a listing writes, for its baseline.
std::string listingBytes(void (*list)(App&)) {
  fs::remove(data().printerPath());
  PrintingProgram program;
  list(program.app);
  return readAll(data().printerPath());
}

void BM_BankListingToPrinter(benchmark::State& state) {
  listingToPrinter(state, listBank);
}
void BM_BankListingBaseline(benchmark::State& state) {
  static const std::string bytes = listingBytes(listBank);
  baseline(state, data().bankPath(), bytes);
}
void BM_TaxListingToPrinter(benchmark::State& state) {
  listingToPrinter(state, listTax);
}
void BM_TaxListingBaseline(benchmark::State& state) {
  static const std::string bytes = listingBytes(listTax);
  baseline(state, data().taxPath(), bytes);
}

BENCHMARK(BM_BankListingBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BankListingToPrinter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxListingBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxListingToPrinter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallyup
