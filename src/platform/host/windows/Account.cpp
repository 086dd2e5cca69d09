#include "platform/host/Account.h"

// clang-format off
#include <windows.h>
#define SECURITY_WIN32
#include <lm.h>
#include <secext.h>
// clang-format on

#include "platform/host/Identity.h"
#include "platform/host/windows/Wide.h"

namespace platform {

// The domain's display name ("Dupont Marie") where the PC is in one, else
// the full name of the PC's own account.
std::string AccountFullName() {
  wchar_t name[512];
  ULONG size = 512;
  if (GetUserNameExW(NameDisplay, name, &size) && size > 0)
    return windows::Utf8OfWide({name, size});
  const std::wstring login = windows::WideOf(LoginName());
  LPBYTE buffer = nullptr;
  if (NetUserGetInfo(nullptr, login.c_str(), 10, &buffer) != NERR_Success) return "";
  const std::string full =
      windows::Utf8OfWide(reinterpret_cast<USER_INFO_10*>(buffer)->usri10_full_name);
  NetApiBufferFree(buffer);
  return full;
}

}  // namespace platform
