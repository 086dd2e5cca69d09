// Who runs the program, and where: the names a teacher recognises a PC and
// a pupil's session by.
#pragma once

#include <string>

#include "platform/machine/Frontend.h"

namespace platform {

// The machine's host name; "" when the system gives none.
std::string HostName();
// The login name of the user who runs the program; "" when it has none.
std::string LoginName();

// What the system answers the program's DOS version and Windows
// identification queries: on Windows its own version (10.0 on Windows 10
// and 11, which keep long names as every Windows from 4 on); on Linux, a
// host that keeps long names as a Windows 4.10 does.
SystemAnswers HostSystem();

}  // namespace platform
