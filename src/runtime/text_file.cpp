#include "runtime/text_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/file_lookup.h"

namespace tallyup {

std::optional<std::string> readTextFile(const std::string& path) {
  const std::string existing = findExistingPath(path);
  std::error_code error;
  if (existing.empty() || !std::filesystem::is_regular_file(existing, error)) return std::nullopt;
  std::ifstream in(existing, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace tallyup
