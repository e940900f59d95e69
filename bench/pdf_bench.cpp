// A printer file of 10,000 and of 100,000 lines of a bank listing (form feeds
// at 60 lines) made into a PDF by tallyup pdf, beside its floors of the same
// run: the printer file read in blocks and the PDF's bytes written in blocks
// and put on the disk (the streamed floor), and the older baseline that reads
// the printer file whole. Run in a child process of its own, the memory the
// command adds at its peak (peak_MiB) must not grow with the printer file:
// measured at 1,000,000 lines as well.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "bench_data.h"
#include "commands/pdf_command.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

struct Folder : bench::DataDir {
  explicit Folder(int lines) {
    std::ofstream out(printerPath(), std::ios::binary | std::ios::trunc);
    for (int k = 1; k <= lines; ++k) {
      if (k % 60 == 0) out << "\f\r\n";
      out << k << "     03/07/91  " << 100 + k % 900
          << "    HOM    -25.00  O Jones Insurance Ag  Car insurance     \r\n";
    }
  }
  fs::path pdfPath() const { return dir / "PRINTER.PDF"; }
  bool makePdf() const {
    std::ostringstream out, err;
    return runPdfCommand({"--data", dir.string()}, out, err) == 0;
  }
};

// The printer file of a benchmark's size (its argument), made the first time it is asked for.
const Folder& folder(const benchmark::State& state) {
  static std::map<int, std::unique_ptr<Folder>> made;
  const int lines = static_cast<int>(state.range(0));
  std::unique_ptr<Folder>& f = made[lines];
  if (!f) f = std::make_unique<Folder>(lines);
  return *f;
}

void BM_PrinterFileRead(benchmark::State& state) {
  const Folder& f = folder(state);
  for (auto _ : state) {
    std::ifstream in(f.printerPath(), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    benchmark::DoNotOptimize(bytes);
  }
}

void BM_PrinterFileReadAndPdfWrittenStreamed(benchmark::State& state) {
  const Folder& f = folder(state);
  if (!f.makePdf()) state.SkipWithError("no PDF");
  std::string pdf;
  {
    std::ifstream in(f.pdfPath(), std::ios::binary);
    pdf.assign(std::istreambuf_iterator<char>(in), {});
  }
  const fs::path copy = f.dir / "COPY.PDF";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(copy);
    state.ResumeTiming();
    bench::readStreamed(f.printerPath());
    bench::writeStreamed(copy, pdf);
  }
}

void BM_PrinterFileToPdf(benchmark::State& state) {
  const Folder& f = folder(state);
  for (auto _ : state)
    if (!f.makePdf()) state.SkipWithError("the command failed");
  bench::compareWith(state, {"BM_PrinterFileReadAndPdfWrittenStreamed", "BM_PrinterFileRead"});
}

void BM_PrinterFileToPdfPeakMemory(benchmark::State& state) {
  const Folder& f = folder(state);
  double peak = 0;
  for (auto _ : state) {
    peak = bench::addedPeakMiBInChild([&] { return f.makePdf(); });
    if (peak < 0) state.SkipWithError("the command failed");
  }
  state.counters["peak_MiB"] = peak;
}

#define SIZES Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_PrinterFileRead)->SIZES;
BENCHMARK(BM_PrinterFileReadAndPdfWrittenStreamed)->SIZES;
BENCHMARK(BM_PrinterFileToPdf)->SIZES;
BENCHMARK(BM_PrinterFileToPdfPeakMemory)->SIZES->Arg(1000000)->UseRealTime();

}  // namespace
}  // namespace tallyup
