// The terminal frontend's figures, measured as a person's terminal meets the
// program: palimex runs on an 80 by 25 pseudo-terminal that this program
// drives and reads. Prints start-up to the first complete frame, idle
// processor use in the main menu, bytes written for the clock's tick, the
// latency and the bytes of a letter typed in the typing training, and peak
// memory.
//
//   palimex-terminal-bench PATH/TO/palimex [idle seconds, 10 by default]
//
// The idle figure is printed beside the floor of the machine, measured over
// the same seconds by palimex-idle-floor (which sits beside this program).
#include <poll.h>
#include <signal.h>
#include <pty.h>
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


namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kPhrase = "Portez ce vieux whisky au juge blond qui fume.";

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class PseudoTerminal {
 public:
  PseudoTerminal(const std::string& program, const fs::path& dir) {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("COLORTERM", "truecolor", 1);
      if (chdir(dir.c_str()) != 0) _exit(126);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~PseudoTerminal() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }

  // What the program writes within `timeout_ms`, one read.
  std::string Read(int timeout_ms) {
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, timeout_ms) <= 0) return {};
    char buffer[65536];
    const ssize_t got = read(master_, buffer, sizeof buffer);
    return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string{};
  }
  // Reads until `marker` has come, or the time is out; all that came.
  std::string ReadUntil(const std::string& marker, int timeout_ms) {
    std::string all;
    const auto start = Clock::now();
    while (all.find(marker) == std::string::npos && MsSince(start) < timeout_ms) all += Read(10);
    return all;
  }
  void Drain(int quiet_ms) {
    while (!Read(quiet_ms).empty()) {}
  }
  void Write(std::string_view bytes) {
    if (write(master_, bytes.data(), bytes.size()) < 0) std::perror("write");
  }
  // Peak resident memory in kilobytes, once the program has ended.
  long WaitPeakKb() {
    int status = 0;
    rusage usage{};
    const auto start = Clock::now();
    while (wait4(pid_, &status, WNOHANG, &usage) == 0 && MsSince(start) < 3000) Drain(20);
    pid_ = -1;
    return usage.ru_maxrss;
  }

 private:
  int master_ = -1;
  pid_t pid_ = -1;
};

// Processor time of a process in nanoseconds (the scheduler's own count).
double CpuNs(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  double ns = 0;
  schedstat >> ns;
  return ns;
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

// The first run leaves the configuration file that a school's machine has,
// so that the measured run starts on the main menu.
void PrepareWorkingDirectory(const std::string& program, const fs::path& dir) {
  PseudoTerminal pty(program, dir);
  pty.ReadUntil("surbrillance", 2000);
  pty.Drain(200);
  pty.Write("\r");
  pty.Drain(200);
  pty.Write("q");
  pty.WaitPeakKb();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PATH/TO/palimex [idle seconds]\n", argv[0]);
    return 2;
  }
  const std::string program = fs::absolute(argv[1]).string();
  const int idle_s = argc > 2 ? std::atoi(argv[2]) : 10;
  char dir_template[] = "/tmp/palimex-bench-XXXXXX";
  const fs::path dir = mkdtemp(dir_template);
  // The default phrase file, with a phrase known here, typed without fault.
  {
    std::ofstream phrases(dir / "PROVERBE.PLX");
    phrases << "@Banc d'essai\r\n";
    for (int i = 0; i < 10; ++i) phrases << kPhrase << "\r\n";
  }
  PrepareWorkingDirectory(program, dir);

  const auto start = Clock::now();
  PseudoTerminal pty(program, dir);
  if (!pty.Started()) return 1;
  const std::string first = pty.ReadUntil("surbrillance.", 5000);
  const double startup_ms = MsSince(start);
  if (first.find("surbrillance.") == std::string::npos) {
    std::fprintf(stderr, "the main screen never came\n");
    return 1;
  }
  pty.Drain(300);

  // Idle in the main menu: processor time, and what the clock's tick writes.
  const std::string floor_command =
      (fs::path(argv[0]).parent_path() / "palimex-idle-floor").string() + " " + std::to_string(idle_s);
  FILE* floor = popen(floor_command.c_str(), "r");
  const double cpu_before = CpuNs(pty.Pid());
  const auto idle_start = Clock::now();
  std::vector<std::size_t> ticks;
  while (MsSince(idle_start) < idle_s * 1000.0) {
    std::string burst = pty.Read(50);
    if (burst.empty()) continue;
    for (std::string more; !(more = pty.Read(5)).empty();) burst += more;
    ticks.push_back(burst.size());
  }
  const double idle_wall_ns = MsSince(idle_start) * 1e6;
  const double idle_cpu_percent = 100.0 * (CpuNs(pty.Pid()) - cpu_before) / idle_wall_ns;
  double floor_percent = -1;
  if (floor != nullptr) {
    if (std::fscanf(floor, "%lf", &floor_percent) != 1) floor_percent = -1;
    pclose(floor);
  }

  // A letter typed in the typing training: from the key written to the
  // terminal to its echo read back, and all that the letter writes.
  pty.Write("f");
  pty.ReadUntil("Avant de commencer", 3000);
  pty.Drain(100);
  pty.Write("\r");
  pty.ReadUntil("Recopiez", 3000);
  pty.Drain(100);
  std::vector<double> latencies;
  std::vector<double> letter_bytes;
  // Every letter but the last, which ends the phrase and draws the next.
  const std::string_view letters(kPhrase);
  for (const char letter : letters.substr(0, letters.size() - 1)) {
    const auto sent = Clock::now();
    pty.Write(std::string(1, letter));
    std::string echo = pty.Read(1000);
    if (echo.empty()) continue;
    latencies.push_back(MsSince(sent));
    for (std::string more; !(more = pty.Read(5)).empty();) echo += more;
    letter_bytes.push_back(static_cast<double>(echo.size()));
    pty.Drain(30);
  }
  kill(pty.Pid(), SIGTERM);
  const long peak_kb = pty.WaitPeakKb();
  fs::remove_all(dir);

  std::size_t tick_max = 0;
  std::size_t tick_total = 0;
  for (const std::size_t bytes : ticks) {
    tick_max = std::max(tick_max, bytes);
    tick_total += bytes;
  }
  std::printf("start-up to first complete frame: %.1f ms\n", startup_ms);
  std::printf("idle processor use over %d s:      %.3f %% of one core\n", idle_s, idle_cpu_percent);
  if (floor_percent >= 0) {
    std::printf("  floor of this machine meanwhile: %.3f %% (a bare wait of 10 ms, again and again)\n", floor_percent);
  }
  std::printf("clock ticks written while idle:   %zu, %.1f bytes each on average, %zu at most\n",
              ticks.size(), ticks.empty() ? 0.0 : static_cast<double>(tick_total) / static_cast<double>(ticks.size()),
              tick_max);
  if (!latencies.empty()) {
    std::printf("typed letter to its echo:         median %.3f ms, 95th percentile %.3f ms (%zu letters)\n",
                Percentile(latencies, 0.5), Percentile(latencies, 0.95), latencies.size());
    std::printf("bytes written for a typed letter: median %.0f, at most %.0f\n", Percentile(letter_bytes, 0.5),
                Percentile(letter_bytes, 1.0));
  }
  std::printf("peak memory:                      %.2f MB\n", static_cast<double>(peak_kb) / 1024.0);
  return 0;
}
