// The class report and the targeted phrase file from a year's journal of a
// school (100,000 lines, 30 classes), each beside the time of reading the
// journal alone and the machine's floor (cat reading its bytes), measured in
// one run: each command runs as a process of its own, as a teacher runs it,
// its time the median of several runs and its memory the peak of its
// resident set. The targets: at most 1 s and 200 MB for each.
//
//   palimex-report-bench PALIMEX-RESULTATS PALIMEX-PHRASES DATA_DIR [LINES [RUNS]]
//   palimex-report-bench --read JOURNAL      (reads the journal alone; run by the bench)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SchoolJournal.h"
#include "results/Journal.h"

namespace {

namespace fs = std::filesystem;

constexpr double kTargetMs = 1000;
constexpr double kTargetMb = 200;

struct Run {
  double Ms = 0;
  double PeakMb = 0;
};

// Runs `argv` in `dir`, its output to /dev/null; fails the bench when it fails.
Run Measure(const std::vector<std::string>& argv, const fs::path& dir) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed (status %d)\n", argv[0].c_str(), status);
    std::exit(1);
  }
  return {ms, usage.ru_maxrss / 1024.0};
}

Run MedianOf(int runs, const std::vector<std::string>& argv, const fs::path& dir,
             const fs::path& leftover = {}) {
  std::vector<double> times;
  double peak = 0;
  for (int i = 0; i < runs; ++i) {
    const Run run = Measure(argv, dir);
    times.push_back(run.Ms);
    peak = std::max(peak, run.PeakMb);
    if (!leftover.empty()) fs::remove(leftover);
  }
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], peak};
}

int ReadAlone(const char* journal) {
  std::ifstream in(journal, std::ios::binary);
  results::JournalReader reader(in);
  results::JournalEntry entry;
  std::size_t entries = 0;
  while (reader.Next(entry)) ++entries;
  std::printf("%zu entries\n", entries);
  return entries > 0 ? 0 : 1;
}

void Row(const char* what, const Run& run, const Run& reading, bool targeted) {
  std::printf("%-34s %9.0f %10.2f %10.1f", what, run.Ms, run.Ms / reading.Ms, run.PeakMb);
  if (targeted) {
    std::printf("   %s", run.Ms <= kTargetMs && run.PeakMb <= kTargetMb ? "yes" : "NO");
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--read") return ReadAlone(argv[2]);
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s PALIMEX-RESULTATS PALIMEX-PHRASES DATA_DIR [LINES [RUNS]]\n",
                 argv[0]);
    return 2;
  }
  const std::string resultats = fs::absolute(argv[1]);
  const std::string phrases = fs::absolute(argv[2]);
  const fs::path data = fs::absolute(argv[3]);
  const std::size_t lines = argc > 4 ? std::stoul(argv[4]) : 100000;
  const int runs = argc > 5 ? std::stoi(argv[5]) : 5;
  const std::string self = fs::canonical("/proc/self/exe");

  const fs::path dir =
      fs::temp_directory_path() / ("palimex-report-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path journal = dir / results::kJournalFileName;
  bench::WriteSchoolJournal(journal, lines);
  std::printf(
      "A year's journal of a school: %zu lines, %zu classes, %.1f MB; median of %d runs\n\n", lines,
      bench::kSchoolClasses, fs::file_size(journal) / 1e6, runs);

  const Run floor = MedianOf(runs, {"/bin/cat", journal.string()}, dir);
  const Run reading = MedianOf(runs, {self, "--read", journal.string()}, dir);
  const Run report = MedianOf(runs, {resultats, "rapport", "-o", "RAPPORT.HTM"}, dir);
  std::vector<std::string> target = {phrases, "cibler", "--classe", "5E3"};
  for (const fs::directory_entry& file : fs::directory_iterator(data))
    target.push_back(file.path().string());
  const Run targeted = MedianOf(runs, target, dir, dir / "CI5E3.PLX");
  const double html_mb = fs::file_size(dir / "RAPPORT.HTM") / 1e6;
  // A pupil's "line" of 1 GiB without a line end after the year (a sparse
  // file: its zeros cost no disk): what the report holds must not grow with it.
  fs::resize_file(journal, fs::file_size(journal) + (std::uintmax_t{1} << 30));
  const Run long_line = MedianOf(1, {resultats, "rapport", "-o", "RAPPORT.HTM"}, dir);

  std::printf("%-34s %9s %10s %10s   %s\n", "", "time (ms)", "x reading", "peak (MB)",
              "within 1 s, 200 MB");
  Row("cat of the journal (the floor)", floor, reading, false);
  Row("reading the journal alone", reading, reading, false);
  Row("rapport, every class", report, reading, true);
  Row("cibler, one class", targeted, reading, true);
  Row("rapport, after a 1 GiB last line", long_line, reading, false);
  std::printf("\nThe report: %.1f MB of HTML.\n", html_mb);
  fs::remove_all(dir);
  return 0;
}
