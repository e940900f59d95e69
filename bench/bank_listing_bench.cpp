// The entire bank file and the entire tax file (100,000 and 1,000,000
// records) listed to the printer file, each beside its floors of the same
// run: the data file read in blocks and the same listing bytes written in
// blocks and put on the disk (the streamed floor), and the older baseline
// that reads the file whole and writes the bytes at once. Target: a listing
// within 1.5 times the CPU of its streamed floor.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "bank/bank_display.h"
#include "bench_data.h"
#include "kit/print_destination.h"
#include "runtime/field_codec.h"
#include "taxrecords/tax_display.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string bankFileBytes(int records) {
  std::string bytes;
  std::int32_t balance = 0;
  for (int i = 1; i <= records; ++i) {
    BankRecord r;
    const bool deposit = i % 5 == 0;
    r.type = deposit ? "D" : "W";
    r.budgetCode = deposit ? "INC" : "HOM";
    r.checkNumber = static_cast<std::int16_t>(deposit ? 0 : 1000 + i % 30000);
    r.date = packDate(1 + i % 12, 1 + i % 28, 91);
    r.amount = deposit ? 1000 + i % 50000 : -(100 + i % 12000);  // a balance that stays small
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

std::string taxFileBytes(int records) {
  std::string bytes;
  for (int i = 1; i <= records; ++i) {
    const TaxRecord r{static_cast<std::int16_t>(1 + i % 44), packDate(1 + i % 12, 1 + i % 28, 91),
                      i % 2 == 0 ? 2500 + i % 100000 : -(1200 + i % 100000),
                      "Payer " + std::to_string(i % 700), "Purpose " + std::to_string(i % 61)};
    const RecordBytes record = r.encode();
    bytes.append(record.begin(), record.end());
  }
  return bytes;
}

// A data directory with both files of a size.
struct Data : bench::DataDir {
  explicit Data(int records) {
    writeAll(bankPath(), bankFileBytes(records));
    writeAll(taxPath(), taxFileBytes(records));
  }
  fs::path bankPath() const { return dir / "BANK191.DAT"; }
  fs::path taxPath() const { return dir / "TAXES91.DAT"; }
};

// The data of a benchmark's size (its argument), made the first time it is asked for.
Data& data(const benchmark::State& state) {
  static std::map<int, std::unique_ptr<Data>> made;
  const int records = static_cast<int>(state.range(0));
  std::unique_ptr<Data>& d = made[records];
  if (!d) d = std::make_unique<Data>(records);
  return *d;
}

// A program that answers "Do you wish to print?" with Y, confirms the paper
// and declines the correction.
struct PrintingProgram : bench::Program {
  explicit PrintingProgram(const Data& data) : bench::Program(data) {
    console.key("Y").key(" ").key("N");
  }
};

using List = void (*)(App&, const Data&);

void listBank(App& app, const Data& data) {
  BankFile file = BankFile::open(data.bankPath().string(), FileAccess::Update);
  listBankRecords(app, file, BankSelection{});
}

void listTax(App& app, const Data&) {
  listTaxRecords(app, "91", 'A', "");
}

void listingToPrinter(benchmark::State& state, List list, const char* floor, const char* baseline) {
  const Data& d = data(state);
  bench::timePrintedRuns(
      state, d.printerPath(), [&d] { return PrintingProgram(d); },
      [&](PrintingProgram& program) { list(program.app, d); });
  state.counters["bytes"] = static_cast<double>(fs::file_size(d.printerPath()));
  bench::compareWith(state, {floor, baseline});
}

// The bytes a listing writes, for its floors: made once a size.
const std::string& listingBytes(const Data& d, List list) {
  static std::map<std::pair<const Data*, List>, std::string> made;
  std::string& bytes = made[{&d, list}];
  if (bytes.empty()) {
    fs::remove(d.printerPath());
    PrintingProgram program(d);
    list(program.app, d);
    bytes = readAll(d.printerPath());
  }
  return bytes;
}

// The data file read and the listing's bytes written and put on the disk:
// streamed, or the file read whole and the bytes written at once.
template <bool streamed>
void floor(benchmark::State& state, fs::path (Data::*file)() const, List list) {
  const Data& d = data(state);
  const std::string& bytes = listingBytes(d, list);
  bench::timePrintedRuns(state, d.printerPath(), [&] {
    bench::readAndWrite<streamed>((d.*file)(), d.printerPath(), bytes);
  });
}

void BM_BankListingToPrinter(benchmark::State& state) {
  listingToPrinter(state, listBank, "BM_BankListingStreamed", "BM_BankListingBaseline");
}
void BM_BankListingStreamed(benchmark::State& state) {
  floor<true>(state, &Data::bankPath, listBank);
}
void BM_BankListingBaseline(benchmark::State& state) {
  floor<false>(state, &Data::bankPath, listBank);
}
void BM_TaxListingToPrinter(benchmark::State& state) {
  listingToPrinter(state, listTax, "BM_TaxListingStreamed", "BM_TaxListingBaseline");
}
void BM_TaxListingStreamed(benchmark::State& state) {
  floor<true>(state, &Data::taxPath, listTax);
}
void BM_TaxListingBaseline(benchmark::State& state) {
  floor<false>(state, &Data::taxPath, listTax);
}

BENCHMARK(BM_BankListingStreamed)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BankListingBaseline)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BankListingToPrinter)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxListingStreamed)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxListingBaseline)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TaxListingToPrinter)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallyup
