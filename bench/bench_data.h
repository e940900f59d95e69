#pragma once
// What the benchmarks over data files share: a data directory of their own,
// a program on a scripted console working in it with its printer file open,
// the baselines' reads and durable writes, and the naming of what a
// benchmark is compared with.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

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

// The streamed floor: what a program that reads its input and writes its
// output a block at a time cannot do without. The whole-file read above
// fills a fresh buffer the size of the file, and its page faults cost more
// than the read itself.
inline constexpr std::size_t kStreamBlock = 64 * 1024;

// The file read in blocks into one buffer.
inline void readStreamed(const std::filesystem::path& path) {
  static char block[kStreamBlock];
  const int in = ::open(path.c_str(), O_RDONLY);
  while (::read(in, block, sizeof block) > 0) benchmark::ClobberMemory();
  ::close(in);
}

// The bytes appended to the file a block at a time, then put on the disk.
inline void writeStreamed(const std::filesystem::path& path, std::string_view bytes) {
  const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  for (std::size_t at = 0; at < bytes.size(); at += kStreamBlock)
    benchmark::DoNotOptimize(
        ::write(out, bytes.data() + at, std::min(kStreamBlock, bytes.size() - at)));
  ::fdatasync(out);
  ::close(out);
}

// A report's floor: its input read and its printed bytes written and put on
// the disk, streamed or (the older baseline) read whole and written at once.
template <bool streamed>
void readAndWrite(const std::filesystem::path& input, const std::filesystem::path& output,
                  const std::string& bytes) {
  if (streamed) {
    readStreamed(input);
    writeStreamed(output, bytes);
  } else {
    readOnce(input);
    writeDurably(output, bytes);
  }
}

// A line "Name:   1234 kB" of /proc/self/status, in KiB.
inline long statusKiB(const std::string& name) {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == name + ":" && status >> value) return value;
    status.ignore(1 << 10, '\n');
  }
  return -1;
}

// Runs work in a child process: the most resident memory it added to what it
// started with, in MiB, or a negative number when it failed. The child first
// gives back the memory the parent had freed (it would be used again without
// showing) and starts its peak afresh (clear_refs 5), so that what the parent
// holds does not count.
template <typename Work>
double addedPeakMiBInChild(Work work) {
  int pipe[2];
  if (::pipe(pipe) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKiB("VmRSS");
    const bool worked = work();
    const double added = static_cast<double>(statusKiB("VmHWM") - before) / 1024.0;
    const bool told = ::write(pipe[1], &added, sizeof added) == sizeof added;
    ::_exit(worked && told ? 0 : 1);
  }
  ::close(pipe[1]);
  double added = -1;
  if (::read(pipe[0], &added, sizeof added) != sizeof added) added = -1;
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? added : -1;
}

// The CPU of the timed parts split into the program's own (user) and the
// system's (system): a report's system part is what its floor costs too, so
// the user part says how much of the rest is our formatting.
class CpuSplit {
 public:
  void start() { before_ = now(); }
  void stop() {
    const Times after = now();
    user_ += after.user - before_.user;
    system_ += after.system - before_.system;
  }
  // Milliseconds an iteration, as the counters user_ms and system_ms.
  void report(benchmark::State& state) const {
    const double n =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["user_ms"] = user_ * 1e3 / n;
    state.counters["system_ms"] = system_ * 1e3 / n;
  }

 private:
  struct Times {
    double user = 0;  // seconds
    double system = 0;
  };
  static Times now() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    const auto seconds = [](const timeval& t) {
      return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6;
    };
    return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
  }
  Times before_;
  double user_ = 0;
  double system_ = 0;
};

// A report's run, or its floor's, timed afresh each iteration: the printer
// file removed and what setUp() makes (a program on its console) made
// outside the timing, then work(made) timed, its user and system CPU apart.
template <typename SetUp, typename Work>
void timePrintedRuns(benchmark::State& state, const std::filesystem::path& printer, SetUp setUp,
                     Work work) {
  CpuSplit split;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(printer);
    auto made = setUp();
    state.ResumeTiming();
    split.start();
    work(made);
    split.stop();
  }
  split.report(state);
}
template <typename Work>
void timePrintedRuns(benchmark::State& state, const std::filesystem::path& printer, Work work) {
  timePrintedRuns(
      state, printer, [] { return 0; }, [&work](int) { work(); });
}

// Names the benchmarks of the same program (and the same arguments) this one
// is compared with, its streamed floor first: at the end of the run the
// program gives this one's times as multiples of theirs (bench_main.cpp).
inline void compareWith(benchmark::State& state, std::initializer_list<const char*> names) {
  std::string label = "vs";
  for (const char* name : names) (label += ' ') += name;
  state.SetLabel(label);
}

}  // namespace tallyup::bench
