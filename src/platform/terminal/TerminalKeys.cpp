/*
 * Fetches a terminal's key sequences through a module loaded at run time, leaving the list empty
 * where there is none.
 */
#include "platform/terminal/TerminalKeys.h"

#include "platform/host/Module.h"

namespace platform::terminal {

std::vector<TerminalKey> TerminalKeysOf(const std::string& term) {
  std::vector<TerminalKey> keys;
  if (term.empty()) return keys;
  using Read = void (*)(const char* term, std::vector<TerminalKey>* keys);
  const auto read =
      reinterpret_cast<Read>(LoadModuleSymbol(kTerminfoModuleName, "PalimexTerminalKeys"));
  // The module appends to this vector directly.
  if (read != nullptr) read(term.c_str(), &keys);
  return keys;
}

}  // namespace platform::terminal
