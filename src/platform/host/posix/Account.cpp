/*
 * Reads the full name of the user running the process from the password database, giving an empty
 * string when there is no entry or the lookup fails.
 */
#include "platform/host/Account.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// Large enough for nearly every entry; a larger one is asked again.
constexpr std::size_t kFirstBufferSize = 4096;
constexpr std::size_t kLargestBufferSize = 1 << 20;

}  // namespace

std::string AccountFullName() {
  std::vector<char> buffer(kFirstBufferSize);
  passwd entry{};
  passwd* found = nullptr;
  int error = 0;
  while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) ==
             ERANGE &&
         buffer.size() < kLargestBufferSize) {
    // Doubles from 4096 bytes, at most eight times, up to 1 MiB.
    buffer.resize(buffer.size() * 2);
  }
  if (error != 0 || !found || !entry.pw_gecos) return "";
  const std::string_view gecos = entry.pw_gecos;
  // "Full Name,Room 4" gives "Full Name"; without a comma the whole field is taken.
  return std::string(gecos.substr(0, gecos.find(',')));
}

}  // namespace platform
