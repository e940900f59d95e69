/*
 * Hands over from the running program to another executable within the same process, passing one
 * value through the environment. A caller finds the current executable's folder, checks a
 * candidate there, and replaces the process image; the started program takes the value out once.
 * Replacement comes back to its caller only on failure.
 */
#include "runtime/program_launch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace tallyup {

namespace {
class SystemLauncher final : public ProgramLauncher {
 public:
  std::string programFolder() override {
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink adds no terminator and does not report a cut, so a length that fills the whole
    // buffer counts as a cut path.
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return "";
    const std::string path(buffer.data(), static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    // The slash stays, so a file name can be appended directly: "/opt/a/main" gives "/opt/a/".
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
  }

  void replaceProgram(const std::string& path, const std::string& variable,
                      const std::string& value) override {
    if (::setenv(variable.c_str(), value.c_str(), 1) != 0) return;
    // The program's name as its own argument 0, as a shell would start it.
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
    ::execv(path.c_str(), arguments);
    ::unsetenv(variable.c_str());  // still here: the variable must not outlive the attempt
  }
};
}  // namespace

ProgramLauncher& systemLauncher() {
  static SystemLauncher launcher;
  return launcher;
}

bool isStartableProgram(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> takeEnvironmentVariable(const std::string& variable) {
  const char* value = std::getenv(variable.c_str());
  if (value == nullptr) return std::nullopt;
  // Copied before the variable is removed, since getenv points into the environment itself.
  std::string text = value;
  ::unsetenv(variable.c_str());
  return text;
}

}  // namespace tallyup
