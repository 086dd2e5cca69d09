#include "platform/host/FrontendChoice.h"

#include "platform/host/windows/Wide.h"

namespace platform {

// A service, or a session without a desktop, has an invisible window station.
bool DisplayAvailable() {
  USEROBJECTFLAGS flags{};
  const HWINSTA station = GetProcessWindowStation();
  return station != nullptr &&
         GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, nullptr) &&
         (flags.dwFlags & WSF_VISIBLE) != 0;
}

}  // namespace platform
