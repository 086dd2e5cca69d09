/*
 * Runs work in a forked child and sets how the process meets signals: writing to a pipe without a
 * reader becomes a plain error, ending signals are held back, and a timed wait can be cut short by
 * SIGINT or SIGTERM.
 */
#include "platform/host/Processes.h"

#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>

namespace platform {

std::optional<int> RunInChildProcess(const std::function<int()>& work) {
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  // _exit skips the exit handlers and buffered output copied from the parent, which would
  // otherwise run twice. Only the low 8 bits reach the parent: 256 arrives as 0.
  if (pid == 0) ::_exit(work());
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

std::vector<std::string> CommandArguments(int argc, char** argv) {
  return {argv + 1, argv + argc};
}

void IgnoreLostReaders() {
  std::signal(SIGPIPE, SIG_IGN);
}

void HoldEndingSignals() {
  sigset_t ending;
  sigemptyset(&ending);
  for (const int signal_number : {SIGHUP, SIGTERM, SIGINT, SIGQUIT})
    sigaddset(&ending, signal_number);
  sigprocmask(SIG_BLOCK, &ending, nullptr);
}

bool StandardOutputIsTerminal() {
  return ::isatty(STDOUT_FILENO) == 1;
}

void WaitUnlessInterrupted(int seconds) {
  // Once blocked, a stop stays pending for sigtimedwait to take, instead of running its handler or
  // ending the process.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  sigset_t before;
  ::pthread_sigmask(SIG_BLOCK, &stops, &before);
  // A fixed end keeps the total length right when EINTR restarts the wait.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    const timespec wait{static_cast<std::time_t>(left.count() / 1'000'000'000),
                        static_cast<long>(left.count() % 1'000'000'000)};
    if (::sigtimedwait(&stops, nullptr, &wait) >= 0 || errno != EINTR) break;
  }
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace platform
