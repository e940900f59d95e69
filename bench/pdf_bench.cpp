// 100,000 lines of a bank listing (form feeds at 60 lines) in the printer
// file made into a PDF by tallyup pdf, beside the raw read of the same
// printer file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "commands/pdf_command.h"

namespace tallyup {
namespace {

namespace fs = std::filesystem;

constexpr int kLines = 100000;

struct Folder {
  fs::path path = fs::temp_directory_path() / "tallyup_pdf_bench";
  Folder() {
    fs::create_directories(path);
    std::ofstream out(path / "PRINTER.TXT", std::ios::binary | std::ios::trunc);
    for (int k = 1; k <= kLines; ++k) {
      if (k % 60 == 0) out << "\f\r\n";
      out << k << "     03/07/91  " << 100 + k % 900
          << "    HOM    -25.00  O Jones Insurance Ag  Car insurance     \r\n";
    }
  }
  ~Folder() { fs::remove_all(path); }
};

const Folder& folder() {
  static const Folder made;
  return made;
}

void BM_PrinterFileRead(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream in(folder().path / "PRINTER.TXT", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_PrinterFileRead)->Unit(benchmark::kMillisecond);

void BM_PrinterFileToPdf(benchmark::State& state) {
  std::ostringstream out, err;
  for (auto _ : state) {
    if (runPdfCommand({"--data", folder().path.string()}, out, err) != 0)
      state.SkipWithError(err.str().c_str());
  }
}
BENCHMARK(BM_PrinterFileToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallyup
