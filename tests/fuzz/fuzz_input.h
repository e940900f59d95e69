#pragma once
// What the fuzz targets share: the input as text or bytes, a file holding it
// for the readers that take a path, and a check that ends the run with what
// went wrong, so that libFuzzer keeps the input that broke it.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "runtime/record_file.h"

namespace tallyup::fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline RecordBytes bytesOf(const std::uint8_t* data, std::size_t size) {
  return RecordBytes(data, data + size);
}

// The bytes cut or padded with zeros to a record's length, as a record file
// reads a record.
inline RecordBytes recordOf(std::string_view bytes, int length) {
  RecordBytes record(static_cast<std::size_t>(length), 0);
  for (std::size_t k = 0; k < bytes.size() && k < record.size(); ++k)
    record[k] = static_cast<std::uint8_t>(bytes[k]);
  return record;
}

// A file of this process's own in the temporary folder, holding the bytes.
inline std::string fileHolding(std::string_view bytes, const std::string& name) {
  static const std::filesystem::path folder = [] {
    std::filesystem::path made =
        std::filesystem::temp_directory_path() / ("tallyup-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made);
    return made;
  }();
  const std::filesystem::path path = folder / name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

inline void check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace tallyup::fuzz
