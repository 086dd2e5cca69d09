// What a command asks of the system's processes and signals.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Runs `work` in a process of its own, a copy of this one, and waits for
// it: the exit code that `work` answered, or nothing when the process could
// not be started or did not end by itself.
std::optional<int> RunInChildProcess(const std::function<int()>& work);

// The command's arguments, its own name left out, in UTF-8: Windows gives
// them in UTF-16, which the C library's argv passes through the ANSI code
// page. On Windows the console is set to show the UTF-8 that the command
// writes, too.
std::vector<std::string> CommandArguments(int argc, char** argv);

// A write to a pipe or a connection whose reader went away (a FIFO's
// reader, the printing service's connection) fails as a printer failing
// mid-way, instead of ending the program with Linux's SIGPIPE.
void IgnoreLostReaders();

// Once the program has ended, the signals that end a program (a hang-up,
// a termination, Ctrl+C, Ctrl+\) are held back until the process is gone:
// closing a terminal sends two hang-ups, and the second would cut short the
// exit that the first began (the terminal given back, the files closed,
// what the exit writes). SIGKILL still ends it at once.
void HoldEndingSignals();

// True when the standard output is a terminal (a console on Windows).
bool StandardOutputIsTerminal();

// Waits `seconds`, or less when Ctrl+C or a termination comes: they end the
// wait instead of the process, so that what it holds can be given back.
void WaitUnlessInterrupted(int seconds);

}  // namespace platform
