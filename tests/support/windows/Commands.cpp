/*
 * Runs a command as a child process through CreateProcessW, its output streams sent to files, and
 * polls it, ends it and collects its exit code. Start joins the arguments into one quoted command
 * line and the settings into one environment block, and child_ keeps the process handle.
 * WaitForEnd closes that handle, so Ended has its place before it.
 */
#include "support/Commands.h"

#include <windows.h>

#include <string>

#include "platform/host/windows/Wide.h"

namespace palimex::testing {

namespace {

// One argument as the C library of the program started splits its command
// line back: quoted, its quotes and the backslashes before them escaped.
std::wstring Quoted(const std::wstring& arg) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t ch : arg) {
    if (ch == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are doubled only before a quote: one backslash and a quote become 1 * 2 + 1 = 3
    // backslashes and the quote, while the one in C:\dir stays single.
    quoted.append(ch == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += ch;
  }
  // Backslashes at the end stand before the closing quote, so they are doubled too, or the last
  // would escape it.
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

// This process's environment with `added` ("NAME=value" each) after it, as
// the block that CreateProcessW takes.
std::wstring EnvironmentBlock(const std::vector<std::string>& added) {
  std::wstring block;
  wchar_t* own = GetEnvironmentStringsW();
  // The entries stand one after another, each ended by a null; an empty entry ends the block.
  for (const wchar_t* entry = own; *entry != L'\0'; entry += wcslen(entry) + 1) {
    block += entry;
    block += L'\0';
  }
  FreeEnvironmentStringsW(own);
  for (const std::string& setting : added) {
    block += platform::windows::WideOf(setting);
    block += L'\0';
  }
  return block + L'\0';
}

HANDLE InheritedFile(const std::filesystem::path& path) {
  // TRUE makes the handle inheritable; without it the child could not write to the file.
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                     CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

void BackgroundCommand::Start(const std::vector<std::string>& args,
                              const std::filesystem::path& dir,
                              const std::vector<std::string>& environment) {
  std::wstring command_line;
  for (const std::string& arg : args)
    command_line += (command_line.empty() ? L"" : L" ") + Quoted(platform::windows::WideOf(arg));
  std::wstring block = EnvironmentBlock(environment);
  const HANDLE out = InheritedFile(out_);
  const HANDLE err = InheritedFile(err_);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  if (CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE,
                     CREATE_UNICODE_ENVIRONMENT, block.data(), dir.c_str(), &startup, &process)) {
    CloseHandle(process.hThread);
    child_ = reinterpret_cast<std::intptr_t>(process.hProcess);
  }
  // The child has inherited its own handles, so the parent's copies can go, whether or not the
  // start succeeded.
  CloseHandle(out);
  CloseHandle(err);
}

bool BackgroundCommand::Ended() const {
  // A timeout of 0 asks for the state without waiting.
  return WaitForSingleObject(reinterpret_cast<HANDLE>(child_), 0) == WAIT_OBJECT_0;
}

void BackgroundCommand::Kill() {
  WaitForEnd(1);
  child_ = -1;
}

// Windows has no signals to send: any signal ends the process at once.
int BackgroundCommand::WaitForEnd(int signal) {
  const auto process = reinterpret_cast<HANDLE>(child_);
  constexpr DWORD kEndedBySignal = 0xC000013A;  // STATUS_CONTROL_C_EXIT
  if (signal != 0) TerminateProcess(process, kEndedBySignal);
  WaitForSingleObject(process, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  CloseHandle(process);
  // The code given to TerminateProcess comes back as -1, as a child ended by a signal does on
  // POSIX.
  return code == kEndedBySignal ? -1 : static_cast<int>(code);
}

}  // namespace palimex::testing
