/*
 * Imitates exec, which returns only on failure: the exception carries the path and the variable
 * out to the test.
 */
#include "support/recording_launcher.h"

#include <fstream>

namespace tallyup::testing {

void RecordingLauncher::replaceProgram(const std::string& path, const std::string& variable,
                                       const std::string& value) {
  if (failing_) return;
  throw ProgramStarted{path, variable, value};
}

void RecordingLauncher::install(const std::string& name) {
  std::filesystem::create_directories(folder_);
  const std::filesystem::path file = folder_ / name;
  // The temporary stream closes at the end of this statement, before the permissions are set.
  std::ofstream(file) << "#!/bin/sh\n";
  std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

}  // namespace tallyup::testing
