/*
 * Runs a command as a child process, with its two output streams sent to temporary files. The
 * constructor forks; in the child, Exec sets up files, folder and environment, then becomes the
 * command. The parent can poll the files while the child runs, and Finish collects its status and
 * full output. `pid_` is positive only while there is a child still to be collected, and the
 * waiting, finishing and destroying code all go by it.
 */
#include "support/Commands.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "support/Scenario.h"

namespace palimex::testing {

namespace {

// The process number keeps test programs running side by side apart; the counter does so for
// commands within one process.
std::filesystem::path OutputFile(std::string_view what) {
  static std::atomic<int> counter{0};
  return std::filesystem::temp_directory_path() /
         ("palimex-command-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "." +
          std::string(what));
}

// Runs in the child only and must never return, or a second copy of the test program would go on.
// Any failure leaves by _exit with 127, the shell's code for a command that cannot be run, without
// running the parent's exit handlers or flushing its buffers.
[[noreturn]] void Exec(const std::vector<std::string>& args, const std::filesystem::path& dir,
                       const std::vector<std::string>& environment,
                       const std::filesystem::path& out, const std::filesystem::path& err) {
  const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out_fd < 0 || err_fd < 0 || ::dup2(out_fd, 1) < 0 || ::dup2(err_fd, 2) < 0 ||
      ::chdir(dir.c_str()) != 0) {
    ::_exit(127);
  }
  // putenv keeps the pointer instead of copying, which is fine here since the strings last until
  // execv replaces the process.
  for (const std::string& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
  // execv wants an array closed by a null pointer. It does not search PATH, so the first argument
  // has to be a path to the program.
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

}  // namespace

BackgroundCommand::BackgroundCommand(const std::vector<std::string>& args,
                                     const std::filesystem::path& dir,
                                     const std::vector<std::string>& environment)
    : out_(OutputFile("out")), err_(OutputFile("err")) {
  // Both files are made before the fork, so a reader finds them even if the child has not opened
  // them yet.
  WriteBytes(out_, "");
  WriteBytes(err_, "");
  pid_ = ::fork();
  if (pid_ == 0) Exec(args, dir, environment, out_, err_);
}

BackgroundCommand::~BackgroundCommand() {
  if (pid_ > 0) Finish(SIGKILL);
  // The error_code forms are used so that a failed removal cannot throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove(out_, ignored);
  std::filesystem::remove(err_, ignored);
}

bool BackgroundCommand::WaitFor(const std::filesystem::path& file, std::string_view text,
                                std::chrono::seconds limit) const {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (ReadBytes(file).find(text) != std::string::npos) return true;
    // Zeroed first, because with WNOHANG a child still running leaves si_pid at 0. WNOWAIT only
    // looks: the ended child stays collectable, and Finish can still get its status.
    siginfo_t ended{};
    const bool gone =
        pid_ <= 0 ||
        ::waitid(P_PID, static_cast<id_t>(pid_), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        ended.si_pid != 0;
    if (gone || std::chrono::steady_clock::now() > end) {
      // Read once more, since the child may have written the text and ended between the first read
      // and the check.
      return ReadBytes(file).find(text) != std::string::npos;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool BackgroundCommand::WaitForOutput(std::string_view text, std::chrono::seconds limit) const {
  return WaitFor(out_, text, limit);
}

bool BackgroundCommand::WaitForErrors(std::string_view text, std::chrono::seconds limit) const {
  return WaitFor(err_, text, limit);
}

CommandRun BackgroundCommand::Finish(int signal) {
  CommandRun run;
  if (pid_ <= 0) return run;
  if (signal != 0) ::kill(pid_, signal);
  int status = 0;
  // A signal arriving in the test process can interrupt the wait; that is not the child's end, so
  // it is tried again.
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  // From here the number may be given to another process, so it is forgotten: a second Finish
  // returns an empty run and the destructor kills nothing.
  pid_ = -1;
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Out = ReadBytes(out_);
  run.Err = ReadBytes(err_);
  return run;
}

std::string SanitizersAfterPreload() {
  const char* options = std::getenv("ASAN_OPTIONS");
  // Options are separated by colons, so the setting is added after what the caller's environment
  // already asks for.
  return "ASAN_OPTIONS=" + std::string(options ? options : "") + ":verify_asan_link_order=0";
}

CommandRun RunCommand(const std::vector<std::string>& args, const std::filesystem::path& dir,
                      const std::vector<std::string>& environment) {
  BackgroundCommand command(args, dir, environment);
  return command.Finish();
}

}  // namespace palimex::testing
