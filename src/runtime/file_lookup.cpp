/*
 * Resolves a path against the names that are on disk. The exact path is tried first; failing that,
 * a scan of its folder compares the last component without regard to letter case, while the folder
 * part must match as given. The other lookups build on that search and fall back to a path usable
 * for a new file.
 */
#include "runtime/file_lookup.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "runtime/cp437.h"

namespace tallyup {

namespace fs = std::filesystem;

namespace {
bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::string findExistingPath(const std::string& path) {
  if (path.empty()) return {};
  std::error_code error;
  fs::path wanted(path);
  // symlink_status does not follow links, so a dangling link still counts as existing.
  if (fs::exists(fs::symlink_status(wanted, error))) return path;
  std::string name = wanted.filename().string();
  if (name.empty()) return {};
  fs::path dir = wanted.parent_path();
  fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, error);
  if (error) return {};
  for (fs::directory_iterator end; it != end; it.increment(error)) {
    if (error) return {};
    std::string candidate = it->path().filename().string();
    // If several names differ only in case, the first one the directory lists wins, in no set
    // order.
    if (sameIgnoringCase(candidate, name)) return (dir / candidate).string();
  }
  return {};
}

std::string existingOrGivenPath(const std::string& path) {
  std::string existing = findExistingPath(path);
  return existing.empty() ? path : existing;
}

std::string typedNamePath(const std::string& dataPath, const std::string& typedName) {
  const std::string path = dataPath + codePageToPath(typedName);
  const std::string codePage = dataPath + typedName;
  // The UTF-8 name wins when both exist. The result keeps the typed letter case, not the spelling
  // on disk.
  if (codePage == path || !findExistingPath(path).empty()) return path;
  return findExistingPath(codePage).empty() ? path : codePage;
}

}  // namespace tallyup
