#pragma once
// A pseudo-terminal for running the terminal console without a real one:
// the console gets the terminal side as streams, the test types into the
// other side and reads back the bytes the console sent.
#include <cstdio>
#include <string>
#include <string_view>

namespace tallyup::testing {

class PseudoTerminal {
 public:
  explicit PseudoTerminal(int rows = 25, int columns = 80);
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // The terminal side, for the console.
  std::FILE* input() const { return input_; }
  std::FILE* output() const { return output_; }

  void resize(int rows, int columns);
  // Bytes as the keyboard (or the mouse) sends them.
  void type(std::string_view bytes);
  // What the console sent since the last read, once nothing more has come
  // for quietMs.
  std::string read(int quietMs = 30);

 private:
  int master_ = -1;
  int terminal_ = -1;
  std::FILE* input_ = nullptr;
  std::FILE* output_ = nullptr;
};

}  // namespace tallyup::testing
