// Runs the benchmarks and prints them as ratios, which carry over to other machines as times do
// not.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "qvklxp/qvklxp.h"
#include "workloads.h"

namespace qvk::bench {
namespace {

// Keeps the fastest repetition of each benchmark: the one that the machine disturbed least.
class FastestTimes : public benchmark::BenchmarkReporter {
 public:
  // Returning false would make the benchmark library skip the runs.
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions the library also reports aggregates such as the mean, which must not
      // compete with measured times.
      if (run.run_type != Run::RT_Iteration) continue;
      const double time = run.GetAdjustedRealTime();
      // try_emplace stores the time only for a new name and yields the entry either way, so times
      // of 12, 10 and 11 leave 10. The key is the bare function name, without suffixes for
      // repetitions, so that PrintRatios can look it up.
      double& fastest = nanoseconds.try_emplace(run.run_name.function_name, time).first->second;
      fastest = std::min(fastest, time);
    }
  }

  std::map<std::string, double> nanoseconds;
};

void PrintRatios(const std::map<std::string, double>& nanoseconds) {
  const auto print = [&](const std::string& work, const std::string& against, double limit) {
    // A filter on the command line can leave out either half of a pair; the line is then dropped,
    // as at() would throw.
    if (!nanoseconds.contains(work) || !nanoseconds.contains(against)) return;
    const double ratio = nanoseconds.at(work) / nanoseconds.at(against);
    std::printf("%-37s %10.0f ns  %-29s %8.0f ns  %5.2fx  %s %gx\n", work.c_str(),
                nanoseconds.at(work), against.c_str(), nanoseconds.at(against), ratio,
                ratio <= limit ? "within" : "OVER", limit);
  };
  print("open a 10 KB XMP packet", "a bare Expat parse", 0.5);
  print("open a 1 MiB colour profile", "memcpy of its bytes", 20);
  print("get a flash property", "one new and delete", 5);
  print("create and release with 100,000 live", "create and release with none", 2);
  for (const GrowingKind& kind : GrowingKinds()) {
    // The input grows 16-fold, so linear cost gives a ratio near 16 and quadratic cost one near
    // 256. The limit of 32 leaves a factor of two for noise.
    print(std::string(kind.name) + ", 1 MiB", std::string(kind.name) + ", 64 KiB", 32);
  }
  if (const auto block = nanoseconds.find("a class-10 camera block"); block != nanoseconds.end()) {
    std::printf("%-37s %10.0f ns\n", block->first.c_str(), block->second);
  }
}

// Linux gives the peak resident size in KiB after the word VmHWM:. If that word is not found, the
// result is 0.
double PeakResidentMiB() {
  constexpr double kKiBPerMiB = 1024;
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kiB = 0;
  status >> kiB;
  return kiB / kKiBPerMiB;
}

void PrintPeakMemory(const GrowingKind& kind) {
  constexpr size_t k16MiB = 16 << 20;
  constexpr const char* kResetPeak = "5";
  Bytes document = kind.make(k16MiB);
  // Hands free heap pages back to the system first. Otherwise opening the document could reuse
  // pages that are still resident, and the peak would not show them.
  malloc_trim(0);
  // Resets the peak to the current resident size. The temporary stream is flushed and closed at
  // the end of this statement, before the next line reads the peak. The document is resident by
  // then, so the difference leaves it out.
  std::ofstream("/proc/self/clear_refs") << kResetPeak;
  const double before = PeakResidentMiB();
  OpenAndRelease(kind.code, document);
  std::printf("peak memory to open 16 MiB of %-14s %4.0f MiB beside the host's own copy\n",
              kind.name, PeakResidentMiB() - before);
}

}  // namespace
}  // namespace qvk::bench

int main(int argc, char** argv) {
  using namespace qvk::bench;
  benchmark::Initialize(&argc, argv);
  // The workloads call the library, so it is initialised before they run and terminated only after
  // the last memory measurement.
  if (QvkLxpInitialize() != kErrNone) return EXIT_FAILURE;
  RegisterWorkloads();
  FastestTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  PrintRatios(times.nanoseconds);
  for (const GrowingKind& kind : GrowingKinds()) PrintPeakMemory(kind);
  QvkLxpTerminate();
}
