// The benchmark programs' main: Google Benchmark's report, then for every
// benchmark that names what it is compared with (bench::compareWith) its CPU
// and real time as multiples of theirs: from the medians when the runs are
// repeated (--benchmark_repetitions), so that both sides come from one run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Times {
  double cpu = 0, real = 0;  // seconds
  std::string label;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(::isatty(1) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.error_occurred || !(single || median)) continue;
      const std::string name = nameOf(run.run_name.function_name, run.run_name.args);
      if (times_.count(name) == 0) order_.push_back(name);
      const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
      times_[name] = {run.GetAdjustedCPUTime() / unit, run.GetAdjustedRealTime() / unit,
                      run.report_label};
    }
  }

  void Finalize() override {
    bool heading = false;
    for (const std::string& name : order_) {
      const Times& measured = times_[name];
      std::istringstream label(measured.label);
      std::string word;
      if (!(label >> word) || word != "vs") continue;
      const std::string args =
          name.find('/') == std::string::npos ? "" : name.substr(name.find('/') + 1);
      while (label >> word) {
        const auto floor = times_.find(nameOf(word, args));
        if (floor == times_.end() || floor->second.real <= 0) continue;
        if (!heading) std::printf("\nAs multiples of what each is compared with%s:\n", kMedians);
        heading = true;
        // The CPU time is this process's: a benchmark whose work runs in a
        // child process has real time only.
        const Times& base = floor->second;
        char cpu[16] = "    -";
        if (measured.cpu >= 0.1 * measured.real && base.cpu >= 0.1 * base.real)
          std::snprintf(cpu, sizeof cpu, "%5.2fx", measured.cpu / base.cpu);
        std::printf("  %-52s CPU %s  real %5.2fx  of %s\n", name.c_str(), cpu,
                    measured.real / base.real, floor->first.c_str());
      }
    }
  }

 private:
  static constexpr const char* kMedians = " (medians where repeated)";
  static std::string nameOf(const std::string& function, const std::string& args) {
    return args.empty() ? function : function + "/" + args;
  }
  std::map<std::string, Times> times_;
  std::vector<std::string> order_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
