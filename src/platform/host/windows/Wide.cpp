/*
 * Converts text between UTF-8 and UTF-16 and answers questions about files through Windows handles
 * and tokens. Both conversions call the system twice, first for the size and then for the text; an
 * empty text returns early, because the system calls fail on a length of 0.
 */
#include "platform/host/windows/Wide.h"

#include <aclapi.h>
#include <io.h>

#include <vector>

namespace platform::windows {

std::wstring WideOf(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

std::string Utf8OfWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                      nullptr, nullptr);
  return utf8;
}

HANDLE HandleOf(int fd) {
  // The descriptor still owns the handle: _close closes both, so no ScopedHandle may hold it.
  return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

HANDLE OpenForAttributes(const std::filesystem::path& path, bool follow_link) {
  // Without FILE_FLAG_BACKUP_SEMANTICS a folder could not be opened.
  return CreateFileW(path.c_str(), READ_CONTROL,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                     FILE_FLAG_BACKUP_SEMANTICS | (follow_link ? 0 : FILE_FLAG_OPEN_REPARSE_POINT),
                     nullptr);
}

bool MayAccess(const std::filesystem::path& path, DWORD access) {
  // AccessCheck rejects a descriptor that lacks its owner or group, so they are read beside the
  // access list.
  constexpr SECURITY_INFORMATION kWanted =
      OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, kWanted, nullptr, nullptr, nullptr,
                            nullptr, &descriptor) != ERROR_SUCCESS) {
    return false;
  }
  HANDLE process_token = nullptr;
  HANDLE token = nullptr;
  bool allowed = false;
  // AccessCheck takes only an impersonation token, and the process's own is a primary one, hence
  // the duplicate.
  if (OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_QUERY, &process_token) &&
      DuplicateToken(process_token, SecurityImpersonation, &token)) {
    GENERIC_MAPPING mapping{FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE,
                            FILE_ALL_ACCESS};
    // Generic rights must become file rights first: GENERIC_READ turns into FILE_GENERIC_READ.
    MapGenericMask(&access, &mapping);
    PRIVILEGE_SET privileges{};
    DWORD privileges_size = sizeof privileges;
    DWORD granted = 0;
    BOOL status = FALSE;
    // The call's result says only that the check ran; status holds its verdict.
    allowed = AccessCheck(descriptor, token, access, &mapping, &privileges, &privileges_size,
                          &granted, &status) &&
              status;
  }
  if (token != nullptr) CloseHandle(token);
  if (process_token != nullptr) CloseHandle(process_token);
  LocalFree(descriptor);
  return allowed;
}

}  // namespace platform::windows
