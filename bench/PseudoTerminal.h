// A program run on an 80 by 25 pseudo-terminal that the benchmark drives
// and reads, as a person's terminal would.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start);

class PseudoTerminal {
 public:
  // Runs `argv` in `dir`; `raw` puts the terminal in raw mode first, for a
  // program that does not (cat).
  PseudoTerminal(const std::vector<std::string>& argv, const std::filesystem::path& dir, bool raw);
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  int Fd() const { return master_; }

  // What the program writes within `timeout_ms`, one read.
  std::string Read(int timeout_ms);
  // Reads until `marker` has come, or the time is out; all that came.
  std::string ReadUntil(std::string_view marker, int timeout_ms);
  // Reads until nothing has come for `quiet_ms`.
  void Drain(int quiet_ms);
  void Write(std::string_view bytes);
  // Asks the program to end (SIGTERM, then SIGKILL) and gives its peak
  // resident memory in kilobytes.
  long EndAndPeakKb();

 private:
  int master_ = -1;
  pid_t pid_ = -1;
};

// Runs Palimex once in `dir` through its first message box, so that it
// has written its configuration and starts on its main menu from then on.
void RunOnceToMenu(const std::string& palimex, const std::filesystem::path& dir);

// A process's peak resident memory so far, in kilobytes (VmHWM).
long PeakKbNow(pid_t pid);

// Runs `argv` to its end, its output thrown away; its peak resident memory
// in kilobytes, or -1 when it could not run.
long RunPeakKb(const std::vector<std::string>& argv);

// Processor time of a process in nanoseconds, all its threads (the
// scheduler's own count, /proc/PID/task/*/schedstat).
double CpuNs(pid_t pid);

}  // namespace bench
