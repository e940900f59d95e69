#pragma once
// A program launcher for tests: the package's programs are looked for in a
// folder of the test's own, and starting one ends the run of the program
// under test by throwing what it was handed.
#include <filesystem>
#include <string>

#include "runtime/program_launch.h"

namespace tallyup::testing {

struct ProgramStarted {
  std::string path;
  std::string variable;
  std::string value;
};

class RecordingLauncher final : public ProgramLauncher {
 public:
  explicit RecordingLauncher(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::string programFolder() override { return folder_.string() + "/"; }
  void replaceProgram(const std::string& path, const std::string& variable,
                      const std::string& value) override;

  // An executable file of that name in the folder.
  void install(const std::string& name);
  // From now on a start fails as an exec can: replaceProgram returns.
  void failStarts() { failing_ = true; }

 private:
  std::filesystem::path folder_;
  bool failing_ = false;
};

}  // namespace tallyup::testing
