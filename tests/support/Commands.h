// The project's commands run as a user runs them: in a folder, with some
// more environment, their output kept in files that a test can watch.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace palimex::testing {

struct CommandRun {
  int Status = -1;  // the exit code, or -1 when a signal ended it
  std::string Out;
  std::string Err;
};

// A companion's command called in the test's own process: `command(out,
// err)` answers the exit status, and what it wrote to each stream is kept.
template <typename Command>
CommandRun CallCommand(const Command& command) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = command(out, err);
  return {status, out.str(), err.str()};
}

// A command started in `dir` with `environment` ("NAME=value" each) added,
// running until it ends or the object goes (killed then).
class BackgroundCommand {
 public:
  BackgroundCommand(const std::vector<std::string>& args, const std::filesystem::path& dir,
                    const std::vector<std::string>& environment = {});
  ~BackgroundCommand();
  BackgroundCommand(const BackgroundCommand&) = delete;
  BackgroundCommand& operator=(const BackgroundCommand&) = delete;

  // Waits until its standard output holds `text`; false when it ended or
  // the time ran out without it.
  bool WaitForOutput(std::string_view text,
                     std::chrono::seconds limit = std::chrono::seconds(60)) const;
  // The same for its error stream.
  bool WaitForErrors(std::string_view text,
                     std::chrono::seconds limit = std::chrono::seconds(60)) const;
  // Sends `signal` (none: lets it end by itself; on Windows any signal
  // ends the process at once), waits for its end.
  CommandRun Finish(int signal = 0);

 private:
  bool WaitFor(const std::filesystem::path& file, std::string_view text,
               std::chrono::seconds limit) const;
  // The system's side (posix/Commands.cpp, windows/Commands.cpp).
  void Start(const std::vector<std::string>& args, const std::filesystem::path& dir,
             const std::vector<std::string>& environment);
  bool Ended() const;
  // Ends it at once and waits for its end.
  void Kill();
  // The exit code, or -1 when a signal ended it.
  int WaitForEnd(int signal);

  std::filesystem::path out_;
  std::filesystem::path err_;
  // The process id (Linux) or the process's handle (Windows); -1 when none.
  std::intptr_t child_ = -1;
};

// The environment setting that lets a command built with the sanitizers
// start with a library preloaded before their run-time, which otherwise
// wants to come first.
std::string SanitizersAfterPreload();

// A command run to its end.
CommandRun RunCommand(const std::vector<std::string>& args, const std::filesystem::path& dir,
                      const std::vector<std::string>& environment = {});

}  // namespace palimex::testing
