/*
 * Fetches the window module's entry function by name and wraps what it returns, or gives nothing
 * when the display, the module or the symbol is missing.
 */
#include "platform/host/FrontendChoice.h"
#include "platform/host/Module.h"
#include "platform/window/WindowFrontend.h"

namespace platform::window {

std::unique_ptr<Frontend> OpenWindowFrontend() {
  if (!DisplayAvailable()) return nullptr;
  using Open = Frontend* (*)();
  const auto open =
      reinterpret_cast<Open>(LoadModuleSymbol(kWindowModuleName, "PalimexOpenWindowFrontend"));
  if (!open) return nullptr;
  return std::unique_ptr<Frontend>(open());
}

}  // namespace platform::window
