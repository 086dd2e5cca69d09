/*
 * Looks for a named display first and loads the window module only then; the raw pointer its entry
 * point returns passes to the caller's unique_ptr.
 */
#include <cstdlib>

#include "platform/host/Module.h"
#include "platform/window/WindowFrontend.h"

namespace platform::window {

namespace {

bool DisplayNamed() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<Frontend> OpenWindowFrontend() {
  if (!DisplayNamed()) return nullptr;
  using Open = Frontend* (*)();
  const auto open =
      reinterpret_cast<Open>(LoadModuleSymbol(kWindowModuleName, "PalimexOpenWindowFrontend"));
  if (!open) return nullptr;
  return std::unique_ptr<Frontend>(open());
}

}  // namespace platform::window
