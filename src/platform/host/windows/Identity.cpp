/*
 * Tells the host's name, the user's login and the system version, each with a fallback (an empty
 * text or kLongNameHost) when Windows gives no answer.
 */
#include "platform/host/Identity.h"

#include <algorithm>
#include <cstdint>

#include "platform/host/windows/Wide.h"

namespace platform {

std::string HostName() {
  wchar_t name[256];
  DWORD size = 256;
  if (!GetComputerNameExW(ComputerNameDnsHostname, name, &size)) return "";
  return windows::Utf8OfWide({name, size});
}

std::string LoginName() {
  wchar_t name[257];
  DWORD size = 257;
  if (!GetUserNameW(name, &size) || size == 0) return "";
  // The size counts the closing null here, unlike the one from GetComputerNameExW, so it is taken
  // off.
  return windows::Utf8OfWide({name, size - 1});
}

// RtlGetVersion tells the true version, which GetVersionEx hides from a
// program without a manifest that names it.
SystemAnswers HostSystem() {
  using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  const auto get = reinterpret_cast<GetVersion>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
  if (get == nullptr || get(&version) != 0) return kLongNameHost;
  // Each part of the version is given as a byte: 300 would become 255 rather than wrap to 44.
  const auto clamp = [](DWORD n) { return static_cast<std::uint8_t>(std::min<DWORD>(n, 255)); };
  return SystemAnswers{kLongNameHost.Dos,
                       Version{clamp(version.dwMajorVersion), clamp(version.dwMinorVersion)}};
}

}  // namespace platform
