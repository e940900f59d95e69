// A fuzz target run once over the empty input and every file of the folders
// given, as libFuzzer runs it over its seed corpus: the tests' build checks
// each target's seeds this way, without clang and libFuzzer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int run(const std::string& bytes) {
  return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> inputs;
  for (int k = 1; k < argc; ++k) {
    if (!fs::is_directory(argv[k])) {
      std::cerr << "no seed folder " << argv[k] << "\n";
      return 1;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(argv[k]))
      if (entry.is_regular_file()) inputs.push_back(entry.path());
  }
  std::sort(inputs.begin(), inputs.end());
  run("");
  for (const fs::path& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (!in.good() && !in.eof()) {
      std::cerr << "cannot read " << input << "\n";
      return 1;
    }
    run(bytes);
  }
  std::cout << "ran " << inputs.size() << " seeds\n";
  return 0;
}
