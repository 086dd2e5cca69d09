// How long a training's end waits for the journal's lock while oublier
// rewrites the journal, beside the journal's size and oublier's own time:
// for journals of a school's year and more, one process forgets a pupil
// while this one appends a line every 20 ms, as PCs ending trainings do,
// and the longest wait for the lock among those appends is printed, beside
// the longest append (its disk's time included, which oublier's own writing
// slows). The target: a fraction of a second whatever the size, since
// oublier holds the lock only for its end.
//
//   palimex-forget-bench PALIMEX-RESULTATS [LINES...]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "SchoolJournal.h"
#include "results/Journal.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Tries the lock until it is free, and counts how long that took: the wait
// for the lock alone, apart from the disk's own time.
class TimedLockWait final : public results::LockWait {
 public:
  platform::LockAttempt WhileBusy(const std::function<platform::LockAttempt()>& attempt) override {
    const auto start = Clock::now();
    platform::LockAttempt found = attempt();
    while (found == platform::LockAttempt::Busy) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      found = attempt();
    }
    WaitedMs = MsSince(start);
    return found;
  }
  double WaitedMs = 0;
};

struct Figures {
  double ForgetMs = 0;
  double LongestLockWaitMs = 0;
  double LongestAppendMs = 0;
  int Appends = 0;
};

Figures Measure(const std::string& resultats, const fs::path& dir) {
  results::JournalEntry entry;
  entry.Start = "2027-01-04T10:00:00+01:00";
  entry.Host = "bench";
  const auto start = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::execl(resultats.c_str(), resultats.c_str(), "oublier", "--classe", "5E3", "--eleve",
            "ELEVE7 Prénom", "--sans-copie", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  Figures figures;
  for (int status = 0; ::waitpid(child, &status, WNOHANG) == 0;) {
    const auto append = Clock::now();
    TimedLockWait wait;
    if (results::AppendToJournal(dir, entry, wait) != results::AppendOutcome::Written) {
      std::fprintf(stderr, "an append failed\n");
      std::exit(1);
    }
    figures.LongestAppendMs = std::max(figures.LongestAppendMs, MsSince(append));
    figures.LongestLockWaitMs = std::max(figures.LongestLockWaitMs, wait.WaitedMs);
    ++figures.Appends;
    // A line every 20 ms: a hundred times a school's busiest pace, so that
    // the appends do not themselves make the journal's tail.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  figures.ForgetMs = MsSince(start);
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PALIMEX-RESULTATS [LINES...]\n", argv[0]);
    return 2;
  }
  const std::string resultats = fs::absolute(argv[1]);
  std::vector<std::size_t> sizes;
  for (int i = 2; i < argc; ++i) sizes.push_back(std::stoul(argv[i]));
  if (sizes.empty()) sizes = {10000, 100000, 400000};
  const fs::path dir =
      fs::temp_directory_path() / ("palimex-forget-bench-" + std::to_string(::getpid()));
  std::printf("%8s %13s %13s %18s %21s %8s\n", "lines", "journal (MB)", "oublier (ms)",
              "longest lock wait", "longest append (ms)", "appends");
  for (const std::size_t lines : sizes) {
    fs::create_directories(dir);
    bench::WriteSchoolJournal(dir / results::kJournalFileName, lines);
    const double mb = fs::file_size(dir / results::kJournalFileName) / 1e6;
    const Figures figures = Measure(resultats, dir);
    std::printf("%8zu %13.1f %13.0f %18.2f %21.1f %8d\n", lines, mb, figures.ForgetMs,
                figures.LongestLockWaitMs, figures.LongestAppendMs, figures.Appends);
    fs::remove_all(dir);
  }
  return 0;
}
