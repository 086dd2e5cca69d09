// A file system that refuses locks, for the tests: loaded into a command
// with LD_PRELOAD, it answers fcntl's lock requests as such a file system
// does, as PALIMEX_TEST_LOCKS says:
//   sans-ofd  open-file-description locks refused (EINVAL), classic ones
//             taken, as where a client handles only a process's locks;
//   aucun     every lock refused (ENOLCK), as an NFS mount whose lock
//             manager cannot be reached.
// Every other request goes on to the C library.
#include <dlfcn.h>
#include <fcntl.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <string_view>

namespace {

using FcntlFunction = int (*)(int, int, ...);

bool IsOfdLock(int command) {
  return command == F_OFD_SETLK || command == F_OFD_SETLKW || command == F_OFD_GETLK;
}
bool IsClassicLock(int command) {
  return command == F_SETLK || command == F_SETLKW || command == F_GETLK;
}

// The error that answers `command`, or 0 when it goes on.
int Refusal(int command) {
  const char* setting = std::getenv("PALIMEX_TEST_LOCKS");
  const std::string_view mode = setting ? setting : "";
  if (mode == "sans-ofd" && IsOfdLock(command)) return EINVAL;
  if (mode == "aucun" && (IsOfdLock(command) || IsClassicLock(command))) return ENOLCK;
  return 0;
}

int Answer(const char* name, int fd, int command, void* argument) {
  if (const int error = Refusal(command)) {
    errno = error;
    return -1;
  }
  const auto next = reinterpret_cast<FcntlFunction>(::dlsym(RTLD_NEXT, name));
  return next(fd, command, argument);
}

}  // namespace

// Every fcntl command takes at most one argument, an int or a pointer,
// passed alike on the machines that the tests run on.
#define PALIMEX_LOCK_SHIM_ENTRY(name)             \
  extern "C" int name(int fd, int command, ...) { \
    va_list arguments;                            \
    va_start(arguments, command);                 \
    void* argument = va_arg(arguments, void*);    \
    va_end(arguments);                            \
    return Answer(#name, fd, command, argument);  \
  }

PALIMEX_LOCK_SHIM_ENTRY(fcntl)
PALIMEX_LOCK_SHIM_ENTRY(fcntl64)
