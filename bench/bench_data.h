#pragma once
// What the benchmarks over data files share: a data directory of their own,
// a program on a scripted console working in it with its printer file open,
// and the baselines' sequential read and durable write.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "kit/app.h"
#include "kit/print_destination.h"
#include "runtime/scripted_console.h"
#include "runtime/video_buffer.h"

namespace tallyup::bench {

// A fresh directory under /tmp, removed with everything in it at the end.
struct DataDir {
  DataDir() {
    char name[] = "/tmp/tallyup-bench-XXXXXX";
    dir = ::mkdtemp(name);
  }
  ~DataDir() { std::filesystem::remove_all(dir); }
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;
  std::filesystem::path printerPath() const { return dir / kPrinterFileName; }
  std::filesystem::path dir;
};

// A program whose data directory is dir, printing 66 lines a page.
struct Program {
  explicit Program(const DataDir& data) {
    app.shared.dataPath = data.dir.string() + "/";
    app.shared.linesPerPage = 66;
    openOutputChannels(app);
  }
  VideoBuffer video;
  ScriptedConsole console{video};
  App app{video, console};
};

// The whole file in one read, as the baselines take it.
inline void readOnce(const std::filesystem::path& path) {
  const int in = ::open(path.c_str(), O_RDONLY);
  std::string bytes(std::filesystem::file_size(path), '\0');
  benchmark::DoNotOptimize(::read(in, bytes.data(), bytes.size()));
  ::close(in);
}

// The bytes appended to the file and on the disk, as the printer file's are.
inline void writeDurably(const std::filesystem::path& path, const std::string& bytes) {
  const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  benchmark::DoNotOptimize(::write(out, bytes.data(), bytes.size()));
  ::fdatasync(out);
  ::close(out);
}

}  // namespace tallyup::bench
