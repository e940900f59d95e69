/*
 * Finds one small text file under the user's configuration folder and reads or replaces the line
 * in it. Reading and writing both ask rememberedFolderFile for the path, so they agree on the
 * place. Where the environment gives no folder, the result is no path, an empty text or false.
 */
#include "kit/remembered_data_folder.h"

#include <cstdlib>
#include <system_error>

#include "runtime/atomic_rewrite.h"
#include "runtime/text_file.h"

namespace tallyup {

namespace fs = std::filesystem;

namespace {
const char* const kFolderFile = "data-folder";

std::optional<fs::path> configurationFolder() {
  // A relative XDG_CONFIG_HOME is to be ignored, as if it were unset.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && fs::path(config).is_absolute()) return fs::path(config) / "tallyup";
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return std::nullopt;
  return fs::path(home) / ".config" / "tallyup";
}
}  // namespace

std::optional<fs::path> rememberedFolderFile() {
  const std::optional<fs::path> folder = configurationFolder();
  if (!folder) return std::nullopt;
  return *folder / kFolderFile;
}

std::string rememberedDataFolder() {
  const std::optional<fs::path> file = rememberedFolderFile();
  if (!file) return "";
  const std::optional<std::string> bytes = readTextFile(file->string());
  if (!bytes) return "";
  // Without a line feed find gives npos, and substr then keeps the whole text.
  return bytes->substr(0, bytes->find('\n'));
}

bool rememberDataFolder(const std::string& folder) {
  const std::optional<fs::path> file = rememberedFolderFile();
  if (!file) return false;
  std::error_code error;
  const fs::path parent = file->parent_path();
  if (!fs::is_directory(parent, error)) {
    // Only the user reads it: like the rest of the configuration folder.
    if (!fs::create_directories(parent, error)) return false;
    // Only a folder made here has its permissions set; one already there keeps its own. The result
    // is not looked at.
    fs::permissions(parent, fs::perms::owner_all, error);
  }
  return rewriteFile(file->string(), folder + "\n") == FileProblem::None;
}

}  // namespace tallyup
