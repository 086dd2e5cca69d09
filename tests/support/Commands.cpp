/*
 * Runs a command as a child process whose output and errors land in two temporary files that tests
 * can poll while it runs. The constructor empties both files before Start, WaitFor searches them,
 * and Finish gathers the status and both texts. Finish also sets child_ to -1, so the destructor,
 * which kills a child still held, then only removes the files.
 */
#include "support/Commands.h"

#include <atomic>
#include <cstdlib>
#include <random>
#include <thread>

#include "support/Scenario.h"

namespace palimex::testing {

namespace {

// The random number is drawn once per process and the counter grows at each call, so no two calls
// in one process share a name.
std::filesystem::path OutputFile(std::string_view what) {
  static const std::string run = std::to_string(std::random_device{}());
  static std::atomic<int> counter{0};
  return std::filesystem::temp_directory_path() /
         ("palimex-command-" + run + "-" + std::to_string(counter++) + "." + std::string(what));
}

}  // namespace

BackgroundCommand::BackgroundCommand(const std::vector<std::string>& args,
                                     const std::filesystem::path& dir,
                                     const std::vector<std::string>& environment)
    : out_(OutputFile("out")), err_(OutputFile("err")) {
  WriteBytes(out_, "");
  WriteBytes(err_, "");
  Start(args, dir, environment);
}

BackgroundCommand::~BackgroundCommand() {
  if (child_ != -1) Kill();
  std::error_code ignored;
  std::filesystem::remove(out_, ignored);
  std::filesystem::remove(err_, ignored);
}

bool BackgroundCommand::WaitFor(const std::filesystem::path& file, std::string_view text,
                                std::chrono::seconds limit) const {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (ReadBytes(file).find(text) != std::string::npos) return true;
    // The child may write the text and end just after the read above, so the file is read once
    // more before the answer is false.
    if (child_ == -1 || Ended() || std::chrono::steady_clock::now() > end) {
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
  // A second Finish gets the default run: Status -1 and empty texts.
  if (child_ == -1) return run;
  run.Status = WaitForEnd(signal);
  child_ = -1;
  run.Out = ReadBytes(out_);
  run.Err = ReadBytes(err_);
  return run;
}

std::string SanitizersAfterPreload() {
  const char* options = std::getenv("ASAN_OPTIONS");
  // Options already set stay in front; with none, the result is
  // "ASAN_OPTIONS=:verify_asan_link_order=0".
  return "ASAN_OPTIONS=" + std::string(options ? options : "") + ":verify_asan_link_order=0";
}

CommandRun RunCommand(const std::vector<std::string>& args, const std::filesystem::path& dir,
                      const std::vector<std::string>& environment) {
  BackgroundCommand command(args, dir, environment);
  return command.Finish();
}

}  // namespace palimex::testing
