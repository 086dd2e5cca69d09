#include "platform/host/DosNames.h"

#include <aclapi.h>
#include <io.h>

#include <memory>
#include <vector>

#include "platform/host/SystemFiles.h"
#include "platform/host/windows/Wide.h"

namespace platform {

namespace fs = std::filesystem;
using windows::ScopedHandle;

namespace {

// The owner of a file or folder, its link not followed; empty when it
// cannot be read.
std::vector<unsigned char> OwnerOf(const fs::path& path) {
  const ScopedHandle handle(windows::OpenForAttributes(path, false));
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!handle.IsValid() ||
      GetSecurityInfo(handle.Get(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                      nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
    return {};
  }
  const auto* bytes = static_cast<const unsigned char*>(owner);
  std::vector<unsigned char> sid(bytes, bytes + GetLengthSid(owner));
  LocalFree(descriptor);
  return sid;
}

std::vector<unsigned char> ThisUser() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  const ScopedHandle closed(token);
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<unsigned char> buffer(size);
  if (size == 0 || !GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) return {};
  const PSID sid = reinterpret_cast<const TOKEN_USER*>(buffer.data())->User.Sid;
  const auto* bytes = static_cast<const unsigned char*>(sid);
  return {bytes, bytes + GetLengthSid(sid)};
}

}  // namespace

bool CanReadFolder(const fs::path& dir) {
  // Opened as a listing is, without reading a single entry.
  const ScopedHandle handle(CreateFileW(
      dir.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  return handle.IsValid() && GetFileInformationByHandle(handle.Get(), &info) &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Making a symbolic link takes a right that pupils lack on a school's PCs,
// but a junction or a link made elsewhere may be there: one that neither
// this user nor the folder's owner made is never followed.
bool IsPlantedLink(const fs::path& path) {
  if (EntryKindOf(path) != EntryKind::Link) return false;
  const std::vector<unsigned char> owner = OwnerOf(path);
  if (!owner.empty() && owner == ThisUser()) return false;
  return owner.empty() || owner != OwnerOf(FolderOf(path));
}

HostFileKind KindOf(const fs::path& path) {
  if (IsPlantedLink(path)) return HostFileKind::Unusable;
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return HostFileKind::Missing;
  if (error || !fs::is_regular_file(status)) return HostFileKind::Unusable;
  const fs::path real = fs::canonical(path, error);
  return !error && CanReadFolder(real.parent_path()) ? HostFileKind::Regular
                                                     : HostFileKind::Unusable;
}

// The read-only attribute, as DOS knew it, and the rights of the file's
// access control list: a pupil may add to the class folder and not change
// the teacher's files.
bool IsReadOnly(const fs::path& file) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  // Windows itself ignores the attribute on a folder.
  if (!folder && (attributes & FILE_ATTRIBUTE_READONLY) != 0) return true;
  return !windows::MayAccess(file, folder ? FILE_ADD_FILE : FILE_WRITE_DATA);
}

}  // namespace platform
