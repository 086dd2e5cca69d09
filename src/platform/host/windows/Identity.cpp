#include "platform/host/Identity.h"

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
  return windows::Utf8OfWide({name, size - 1});
}

}  // namespace platform
