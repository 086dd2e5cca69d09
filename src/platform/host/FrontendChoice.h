// Which frontend `palimex` runs on. The environment variable
// PALIMEX_FRONTEND forces one ("window" or "terminal"); without it the
// program chooses for itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class FrontendKind : std::uint8_t { Terminal, Window };

inline constexpr const char* kFrontendVariable = "PALIMEX_FRONTEND";

// The frontend that the variable's value forces: none when it is unset or
// empty. Any other value ends the program with a message.
std::optional<FrontendKind> ForcedFrontend(const char* value);

// True where a window may be opened: a display named by DISPLAY or
// WAYLAND_DISPLAY on Linux; the desktop of any interactive session of
// Windows.
bool DisplayAvailable();

}  // namespace platform
