#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "platform/window/WindowFrontend.h"

namespace platform::window {

namespace {

bool DisplayNamed() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<Frontend> OpenWindowFrontend() {
  if (!DisplayNamed()) return nullptr;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return nullptr;
  const std::filesystem::path module = program.parent_path() / kWindowModuleName;
  // The module stays loaded to the end of the process: the frontend's code
  // is in it.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  using Open = Frontend* (*)();
  const auto open = reinterpret_cast<Open>(dlsym(handle, "PalimexOpenWindowFrontend"));
  if (!open) return nullptr;
  return std::unique_ptr<Frontend>(open());
}

}  // namespace platform::window
