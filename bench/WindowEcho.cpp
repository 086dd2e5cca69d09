// palimex-window-echo WINDOW TEXT: types TEXT into the X window WINDOW (the
// palimex window, in its typing training) through the XTEST extension, one
// letter at a time, and prints the time from each key's press to the first
// drawing in the window after it, as the X server sees it (DAMAGE): median,
// 95th percentile and max, in milliseconds.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Waits up to `timeout_ms` for the window to be drawn in; true when it was.
bool WaitForDamage(Display* display, int damage_event, int timeout_ms) {
  const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == damage_event + XDamageNotify) return true;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left));
  }
}

void Press(Display* display, KeyCode code, bool down) {
  XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s WINDOW TEXT\n", argv[0]);
    return 2;
  }
  const Window window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  const std::string text = argv[2];
  Display* display = XOpenDisplay(nullptr);
  int damage_event = 0, damage_error = 0, xtest_event = 0, xtest_error = 0, major = 0, minor = 0;
  if (!display || !XDamageQueryExtension(display, &damage_event, &damage_error) ||
      !XTestQueryExtension(display, &xtest_event, &xtest_error, &major, &minor)) {
    std::fprintf(stderr, "palimex-window-echo: no display with DAMAGE and XTEST\n");
    return 2;
  }
  const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
  const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
  std::vector<double> latencies;
  for (const char letter : text) {
    // What the window drew before is let go first, so that the next
    // notice is this key's.
    WaitForDamage(display, damage_event, 30);
    XDamageSubtract(display, damage, None, None);
    XSync(display, False);
    const KeySym symbol = letter == ' '   ? XK_space
                          : letter == '.' ? XK_period
                                          : static_cast<KeySym>(letter);
    const KeyCode code = XKeysymToKeycode(display, symbol);
    const bool shifted = letter >= 'A' && letter <= 'Z';
    if (shifted) Press(display, shift, true);
    const auto sent = Clock::now();
    Press(display, code, true);
    XFlush(display);
    const bool drawn = WaitForDamage(display, damage_event, 1000);
    const auto seen = Clock::now();
    Press(display, code, false);
    if (shifted) Press(display, shift, false);
    XFlush(display);
    if (drawn) latencies.push_back(std::chrono::duration<double, std::milli>(seen - sent).count());
  }
  XDamageDestroy(display, damage);
  XCloseDisplay(display);
  if (latencies.empty()) {
    std::fprintf(stderr, "palimex-window-echo: the window never drew a typed letter\n");
    return 1;
  }
  std::sort(latencies.begin(), latencies.end());
  const auto at = [&](double p) {
    return latencies[static_cast<std::size_t>(p * (latencies.size() - 1))];
  };
  std::printf("%.3f %.3f %.3f %zu\n", at(0.5), at(0.95), latencies.back(), latencies.size());
  return 0;
}
