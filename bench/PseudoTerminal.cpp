/*
 * Starts programs as child processes, talks to them and measures what they cost. A PseudoTerminal
 * forks its child onto a new terminal and keeps the master side, through which the reading and
 * writing methods pass; the child's id and that descriptor are all the state they share.
 * EndAndPeakKb reaps the child and forgets its id, so it comes last. The free functions take their
 * figures from wait4 or from /proc.
 */
#include "PseudoTerminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

namespace {

// In a child: becomes `argv`, or ends with 127 as a shell does.
[[noreturn]] void Exec(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

}  // namespace

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

PseudoTerminal::PseudoTerminal(const std::vector<std::string>& argv,
                               const std::filesystem::path& dir, bool raw) {
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  // Both processes return from here: the parent leaves at once with the child's id, or -1 on
  // failure, and the lines below run in the child alone, with the terminal as its standard
  // streams.
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ != 0) return;
  setenv("TERM", "xterm-256color", 1);
  setenv("COLORTERM", "truecolor", 1);
  if (raw) {
    termios modes{};
    tcgetattr(0, &modes);
    cfmakeraw(&modes);
    tcsetattr(0, TCSANOW, &modes);
  }
  if (chdir(dir.c_str()) != 0) _exit(126);
  Exec(argv);
}

PseudoTerminal::~PseudoTerminal() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

std::string PseudoTerminal::Read(int timeout_ms) {
  pollfd fd{master_, POLLIN, 0};
  // A time-out, an error and a hang-up all give an empty string.
  if (poll(&fd, 1, timeout_ms) <= 0) return {};
  char buffer[65536];
  const ssize_t got = read(master_, buffer, sizeof buffer);
  return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string{};
}

std::string PseudoTerminal::ReadUntil(std::string_view marker, int timeout_ms) {
  std::string all;
  // The search covers all the text so far, so a marker split between two reads is still found.
  const auto start = Clock::now();
  while (all.find(marker) == std::string::npos && MsSince(start) < timeout_ms) all += Read(10);
  return all;
}

void PseudoTerminal::Drain(int quiet_ms) {
  while (!Read(quiet_ms).empty()) {
  }
}

void PseudoTerminal::Write(std::string_view bytes) {
  if (write(master_, bytes.data(), bytes.size()) < 0) std::perror("write");
}

long PseudoTerminal::EndAndPeakKb() {
  kill(pid_, SIGTERM);
  int status = 0;
  rusage usage{};
  const auto start = Clock::now();
  // Output is drained while waiting, since a child blocked on a full terminal could not exit.
  while (wait4(pid_, &status, WNOHANG, &usage) == 0) {
    if (MsSince(start) > 3000) {
      kill(pid_, SIGKILL);
      wait4(pid_, &status, 0, &usage);
      break;
    }
    Drain(20);
  }
  // Once reaped, the id may be given to another process; -1 keeps the destructor from killing that
  // one.
  pid_ = -1;
  return usage.ru_maxrss;
}

void RunOnceToMenu(const std::string& palimex, const std::filesystem::path& dir) {
  PseudoTerminal first({palimex}, dir, false);
  first.ReadUntil("surbrillance", 2000);
  first.Drain(200);
  first.Write("\r");
  first.Drain(200);
  first.Write("q");
  first.EndAndPeakKb();
}

long PeakKbNow(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // Skips the six characters of the label: "VmHWM:  5120 kB" gives 5120.
    if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
  }
  return -1;
}

long RunPeakKb(const std::vector<std::string>& argv) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    Exec(argv);
  }
  int status = 0;
  rusage usage{};
  // Exit code 127 is Exec's sign that the program did not start; other codes still give a figure.
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
      WEXITSTATUS(status) == 127)
    return -1;
  return usage.ru_maxrss;
}

double CpuNs(pid_t pid) {
  double ns = 0;
  std::error_code error;
  // A thread that has ended has no entry here, so its time leaves the sum.
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    double task_ns = 0;
    if (schedstat >> task_ns) ns += task_ns;
  }
  return ns;
}

}  // namespace bench
