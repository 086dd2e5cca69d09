/*
 * Starts a command as a child process whose output streams go to files, then polls it, signals it
 * and collects its exit code. Start forks, Exec turns the child into the command, and child_ keeps
 * the pid for the other methods. WaitForEnd reaps the child, so Ended has its place before it.
 */
#include "support/Commands.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace palimex::testing {

namespace {

[[noreturn]] void Exec(const std::vector<std::string>& args, const std::filesystem::path& dir,
                       const std::vector<std::string>& environment,
                       const std::filesystem::path& out, const std::filesystem::path& err) {
  const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // The output files are opened before chdir, so relative paths to them count from the parent's
  // directory.
  if (out_fd < 0 || err_fd < 0 || ::dup2(out_fd, 1) < 0 || ::dup2(err_fd, 2) < 0 ||
      ::chdir(dir.c_str()) != 0) {
    ::_exit(127);
  }
  // putenv keeps the pointer and makes no copy; the strings last until execv replaces the process.
  for (const std::string& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

}  // namespace

void BackgroundCommand::Start(const std::vector<std::string>& args,
                              const std::filesystem::path& dir,
                              const std::vector<std::string>& environment) {
  const pid_t pid = ::fork();
  if (pid == 0) Exec(args, dir, environment, out_, err_);
  child_ = pid;
}

bool BackgroundCommand::Ended() const {
  siginfo_t ended{};
  // WNOWAIT leaves the child to be reaped by WaitForEnd; si_pid stays 0 while it runs.
  return ::waitid(P_PID, static_cast<id_t>(child_), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
         ended.si_pid != 0;
}

void BackgroundCommand::Kill() {
  WaitForEnd(SIGKILL);
  child_ = -1;
}

int BackgroundCommand::WaitForEnd(int signal) {
  const auto pid = static_cast<pid_t>(child_);
  if (signal != 0) ::kill(pid, signal);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace palimex::testing
