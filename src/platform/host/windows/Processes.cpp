#include "platform/host/Processes.h"

#include <io.h>

#include <cstdio>
#include <thread>

#include "platform/host/windows/Wide.h"
// After the Windows headers that it builds on.
#include <shellapi.h>

namespace platform {

// Windows locks belong to the open file, not to the process: work that
// opens a file anew sees the locks of this process's own opens as another
// process would, and so runs on a thread of its own here.
std::optional<int> RunInChildProcess(const std::function<int()>& work) {
  int code = 0;
  std::thread([&] { code = work(); }).join();
  return code;
}

namespace {

HANDLE g_stop = nullptr;

BOOL WINAPI StopWait(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) return FALSE;
  SetEvent(g_stop);
  return TRUE;
}

}  // namespace

std::vector<std::string> CommandArguments(int, char**) {
  SetConsoleOutputCP(CP_UTF8);
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; wide != nullptr && i < count; ++i) args.push_back(windows::Utf8OfWide(wide[i]));
  LocalFree(wide);
  return args;
}

// Windows sends no signal for it: the write fails.
void IgnoreLostReaders() {}

// The console's close ends the process when its handler returns, whatever
// comes after.
void HoldEndingSignals() {}

bool StandardOutputIsTerminal() {
  return _isatty(_fileno(stdout)) != 0;
}

void WaitUnlessInterrupted(int seconds) {
  if (g_stop == nullptr) g_stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ResetEvent(g_stop);
  SetConsoleCtrlHandler(StopWait, TRUE);
  WaitForSingleObject(g_stop, static_cast<DWORD>(seconds) * 1000);
  SetConsoleCtrlHandler(StopWait, FALSE);
}

}  // namespace platform
