#include "platform/host/FrontendChoice.h"

#include <string>

#include "platform/machine/ProgramExit.h"

namespace platform {

namespace {
// Exit code of a program started with settings that it cannot use.
constexpr int kBadSettingExitCode = 2;
}  // namespace

std::optional<FrontendKind> ForcedFrontend(const char* value) {
  const std::string_view text = value != nullptr ? value : "";
  if (text.empty()) return std::nullopt;
  if (text == "terminal") return FrontendKind::Terminal;
  if (text == "window") return FrontendKind::Window;
  throw ProgramExit{kBadSettingExitCode, std::string("palimex: ") + kFrontendVariable +
                                             " must be \"window\" or \"terminal\", not \"" +
                                             std::string(text) + "\"."};
}

}  // namespace platform
