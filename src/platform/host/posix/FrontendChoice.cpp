/*
 * Takes a non-empty DISPLAY or WAYLAND_DISPLAY as the sign of a display, without connecting to it.
 */
#include "platform/host/FrontendChoice.h"

#include <cstdlib>

namespace platform {

bool DisplayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace platform
