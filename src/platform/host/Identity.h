// Who runs the program, and where: the names a teacher recognises a PC and
// a pupil's session by.
#pragma once

#include <string>

namespace platform {

// The machine's host name; "" when the system gives none.
std::string HostName();
// The login name of the user who runs the program; "" when it has none.
std::string LoginName();

}  // namespace platform
