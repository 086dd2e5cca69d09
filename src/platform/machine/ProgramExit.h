// The program ends "at once" from deep inside nested loops: every way out is
// this one exception, caught in main, which lets the frontend give the
// terminal or the window back before the exit code is returned.
#pragma once

#include <new>
#include <string>

namespace platform {

// Deliberately not a std::exception, so that no handler catches it by accident.
struct ProgramExit {
  int Code = 0;
  std::string Report;  // written to standard error after the frontend is closed
};

// Exit code of a program stopped by Ctrl+Break.
inline constexpr int kBreakExitCode = 255;

// Run-time error numbers, as the platform reports them.
inline constexpr int kDiskReadError = 100;
inline constexpr int kHeapOverflow = 203;

// Ends the program with the platform's run-time error report.
[[noreturn]] inline void RunTimeError(int number) {
  throw ProgramExit{number, "Runtime error " + std::to_string(number)};
}

// Runs the program to its end and gives the exit that ended it. A failed
// allocation ends it with the platform's heap-overflow run-time error.
template <typename Program>
ProgramExit RunToExit(Program&& program) {
  try {
    program();
    return ProgramExit{};
  } catch (const ProgramExit& exit) {
    return exit;
  } catch (const std::bad_alloc&) {
    return ProgramExit{kHeapOverflow, "Runtime error " + std::to_string(kHeapOverflow)};
  }
}

}  // namespace platform
