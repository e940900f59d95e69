#include "support/test_machine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace tallyup::testing {

namespace {
// Kept short, so that a test can type it into the 24-character data drive field.
std::filesystem::path freshDirectory() {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("tu" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

TestMachine::TestMachine() : dataDir(freshDirectory()), configDir(freshDirectory()) {
  app.shared.screenTitle = "T A L L Y U P  Version 1.0";
  app.launcher = &launcher;
  if (const char* previous = std::getenv("XDG_CONFIG_HOME")) previousConfigHome_ = previous;
  ::setenv("XDG_CONFIG_HOME", configDir.c_str(), 1);
}

TestMachine::~TestMachine() {
  // A check the program never reached asserted nothing: the test must not pass on it.
  if (const int left = console.checksLeft(); left > 0)
    ADD_FAILURE() << left << " scripted check(s) never ran: the program stopped asking for "
                  << "input before the script reached them";
  std::error_code error;
  std::filesystem::remove_all(dataDir, error);
  std::filesystem::remove_all(configDir, error);
  if (previousConfigHome_)
    ::setenv("XDG_CONFIG_HOME", previousConfigHome_->c_str(), 1);
  else
    ::unsetenv("XDG_CONFIG_HOME");
}

std::string TestMachine::text(int row, int from, int to) const {
  return video.rowText(row).substr(from - 1, to - from + 1);
}

std::vector<Cell> TestMachine::cells(int row) const {
  std::vector<Cell> result;
  for (int column = 1; column <= VideoBuffer::kColumns; ++column)
    result.push_back(video.cell(0, row, column));
  return result;
}

}  // namespace tallyup::testing
