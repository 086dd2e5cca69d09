// Parts of the program that pull in large libraries (SDL for the window and
// the sound) are modules beside the executable, loaded only when needed, so
// that a run that never uses them never pays for them.
#pragma once

#include <string_view>

namespace platform {

// The address of `symbol` in the module `file_name` that stands beside the
// running program, or null when it cannot be loaded. A loaded module stays
// loaded to the end of the process: the code it gives out lives in it.
void* LoadModuleSymbol(std::string_view file_name, const char* symbol);

}  // namespace platform
