#pragma once
// Starting another program of the package in place of the running one, and
// the environment variable that carries what it is handed.
#include <optional>
#include <string>

namespace tallyup {

class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;

  // The folder of the running program's executable, ending in "/"; empty
  // (the current directory) when it cannot be told.
  virtual std::string programFolder() = 0;
  // Replaces the running program by the executable at path, with the
  // variable set to value in its environment. Returns only when that failed.
  virtual void replaceProgram(const std::string& path, const std::string& variable,
                              const std::string& value) = 0;
};

// The launcher of the operating system: the folder of /proc/self/exe, exec.
ProgramLauncher& systemLauncher();

// True for a regular file this user may execute.
bool isStartableProgram(const std::string& path);

// The variable's value, removed from the environment so that nothing started
// later sees it.
std::optional<std::string> takeEnvironmentVariable(const std::string& variable);

}  // namespace tallyup
