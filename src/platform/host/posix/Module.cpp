/*
 * Loads a library from the running executable's own folder, whatever the working directory, and
 * looks up one symbol in it.
 */
#include "platform/host/Module.h"

#include <dlfcn.h>

#include <filesystem>

namespace platform {

void* LoadModuleSymbol(std::string_view file_name, const char* symbol) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return nullptr;
  const std::filesystem::path module = program.parent_path() / file_name;
  // RTLD_NOW makes an unresolved function fail here, not at its first call.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  return dlsym(handle, symbol);
}

}  // namespace platform
