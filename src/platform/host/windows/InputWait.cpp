#include "platform/host/InputWait.h"

#include "platform/host/windows/Wide.h"

namespace platform {

namespace {

// The process's wake, which a console control handler sets; made with the
// first wait, before any handler can need it.
HANDLE g_wake = nullptr;

}  // namespace

InputWait::InputWait(int fd) : waited_(reinterpret_cast<std::intptr_t>(windows::HandleOf(fd))) {
  if (g_wake == nullptr) g_wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
}

InputWait::~InputWait() = default;

// Windows waits to the millisecond: a wait shorter than one is a look.
bool InputWait::Wait(std::chrono::microseconds timeout) {
  const HANDLE handles[] = {reinterpret_cast<HANDLE>(waited_), g_wake};
  const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(timeout).count();
  const DWORD count = g_wake != nullptr ? 2 : 1;
  return WaitForMultipleObjects(count, handles, FALSE, static_cast<DWORD>(milliseconds)) ==
         WAIT_OBJECT_0;
}

void WakeInputWaits() {
  if (g_wake != nullptr) SetEvent(g_wake);
}

}  // namespace platform
