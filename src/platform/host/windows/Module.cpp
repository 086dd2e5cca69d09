/*
 * Finds a symbol in a DLL beside the running program, not in the working folder; null means that
 * the path, the load or the lookup failed.
 */
#include "platform/host/Module.h"

#include <filesystem>

#include "platform/host/windows/Wide.h"

namespace platform {

// The modules are named as on Linux; Windows's end in ".dll".
void* LoadModuleSymbol(std::string_view file_name, const char* symbol) {
  wchar_t program[MAX_PATH];
  const DWORD size = GetModuleFileNameW(nullptr, program, MAX_PATH);
  // A size of MAX_PATH means that the path was cut off.
  if (size == 0 || size >= MAX_PATH) return nullptr;
  std::filesystem::path module =
      std::filesystem::path(program).parent_path() / windows::WideOf(file_name);
  module.replace_extension(".dll");
  const HMODULE handle = LoadLibraryExW(module.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (handle == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(handle, symbol));
}

}  // namespace platform
