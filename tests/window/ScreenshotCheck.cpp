// palimex-window-check --prepare DIR...: writes the default configuration
// file into each DIR, so that the program starts on its main screen.
//
// palimex-window-check WINDOW DIR OUT: takes a screenshot of the palimex
// window WINDOW (an X window id) and compares it, dot for dot, with the
// machine's own rendering of the same program run headless in DIR (a copy of
// the directory the window's program started in) at the second that the
// window's clock shows. Writes OUT.ppm (the screenshot) and, on a mismatch,
// OUT-expected.ppm. Exit status 0 when they are equal.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "config/ConfigFile.h"
#include "platform/Machine.h"
#include "platform/ProgramExit.h"
#include "platform/VgaRender.h"
#include "platform/headless/HeadlessFrontend.h"
#include "platform/window/Layout.h"
#include "shell/Shell.h"

// Last: X11's macros (CursorShape among them) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

struct Stop {};

void WritePpm(const std::string& path, const platform::Picture& picture) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << picture.Width << ' ' << picture.Height << "\n255\n";
  for (const std::uint32_t pixel : picture.Pixels) {
    const char rgb[3] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8), static_cast<char>(pixel)};
    out.write(rgb, 3);
  }
}

platform::Picture Grab(Display* display, Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, window, &attributes);
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  platform::Picture picture{attributes.width, attributes.height, {}};
  picture.Pixels.resize(static_cast<std::size_t>(picture.Width) * picture.Height);
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      picture.Pixels[static_cast<std::size_t>(y * picture.Width + x)] =
          static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF);
    }
  }
  XDestroyImage(image);
  return picture;
}

// The main screen as the program draws it when its clock shows `second` and
// the mouse is at `pointer`.
platform::Picture Expected(const std::filesystem::path& dir, std::uint32_t second,
                           std::optional<platform::window::MousePoint> pointer) {
  platform::HeadlessSettings settings;
  settings.StartHundredths = second * 100;
  platform::HeadlessFrontend frontend(settings);
  platform::Machine machine(frontend);
  frontend.SetObserver([&](platform::Machine&) {
    if (pointer && frontend.ElapsedMs() == 400) machine.SetMouse(pointer->X, pointer->Y, 0);
    if (frontend.ElapsedMs() >= 500) throw Stop{};
  });
  try {
    shell::Run(machine, {}, dir);
  } catch (const Stop&) {
  } catch (const platform::ProgramExit&) {
  }
  return platform::RenderVga(machine, 0);
}

// The picture inside the window, scaled back down: every dot of a scaled dot
// must be the same colour, else the result has a dot that no rendering has.
platform::Picture Unscaled(const platform::Picture& shot, int width, int height) {
  const platform::window::Layout layout = platform::window::FitPicture(shot.Width, shot.Height, width, height);
  platform::Picture picture{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t first = shot.At(layout.X + x * layout.Scale, layout.Y + y * layout.Scale);
      for (int dy = 0; dy < layout.Scale; ++dy) {
        for (int dx = 0; dx < layout.Scale; ++dx) {
          if (shot.At(layout.X + x * layout.Scale + dx, layout.Y + y * layout.Scale + dy) != first) {
            return {};
          }
        }
      }
      picture.Pixels[static_cast<std::size_t>(y * width + x)] = first;
    }
  }
  return picture;
}

// Where the X pointer is over the window's picture, in the mouse service's
// space, if it is over the window at all (Xvfb keeps it in the middle of the
// screen, where the window opens).
std::optional<platform::window::MousePoint> PointerOver(Display* display, Window window, const platform::Picture& shot,
                                                        int picture_width, int picture_height) {
  Window root = 0, child = 0;
  int root_x = 0, root_y = 0, x = 0, y = 0;
  unsigned mask = 0;
  if (!XQueryPointer(display, window, &root, &child, &root_x, &root_y, &x, &y, &mask)) return std::nullopt;
  if (x < 0 || y < 0 || x >= shot.Width || y >= shot.Height) return std::nullopt;
  const auto layout = platform::window::FitPicture(shot.Width, shot.Height, picture_width, picture_height);
  return platform::window::MousePointAt(layout, x, y, picture_width, picture_height, platform::kMouseWidth,
                                        platform::kMouseHeight);
}

std::uint32_t SecondOfDayNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<std::uint32_t>((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--prepare") {
    const config::ConfigBytes bytes = config::EncodeConfigRecord(config::RecordOf(config::Settings{}));
    for (int i = 2; i < argc; ++i) {
      std::ofstream(std::filesystem::path(argv[i]) / "PALIMEX.CFG", std::ios::binary).write(bytes.data(), bytes.size());
    }
    return 0;
  }
  if (argc != 4) {
    std::cerr << "usage: palimex-window-check WINDOW DIR OUT\n";
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::cerr << "palimex-window-check: no display\n";
    return 2;
  }
  const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  const int width = platform::kColumns * 8;  // the program runs in 8-dot cells
  platform::Picture shot;
  platform::Picture expected;
  // A loaded machine may take a while to draw the main screen: the window is
  // looked at again for up to 10 s before it is found wrong.
  for (int attempt = 0; attempt < 40; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const std::uint32_t now = SecondOfDayNow();
    shot = Grab(display, window);
    const auto pointer = PointerOver(display, window, shot, width, platform::kVgaLines);
    // The clock on the window's status line shows this second or one just before.
    for (std::uint32_t back = 0; back <= 2; ++back) {
      expected = Expected(argv[2], now - back, pointer);
      if (Unscaled(shot, expected.Width, expected.Height) == expected) {
        WritePpm(std::string(argv[3]) + ".ppm", shot);
        std::cout << "window matches the machine's rendering (" << expected.Width << "x" << expected.Height
                  << " scaled "
                  << platform::window::FitPicture(shot.Width, shot.Height, expected.Width, expected.Height).Scale
                  << ")\n";
        XCloseDisplay(display);
        return 0;
      }
    }
  }
  XCloseDisplay(display);
  WritePpm(std::string(argv[3]) + ".ppm", shot);
  WritePpm(std::string(argv[3]) + "-expected.ppm", expected);
  std::cerr << "palimex-window-check: the window differs from the machine's rendering\n";
  return 1;
}
