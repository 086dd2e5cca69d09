// palimex-window-check --prepare [--password WORD] DIR...: writes the
// default configuration file (with WORD, in capitals as the program keeps
// it, as its password) into each DIR, so that the program starts on its
// main screen.
//
// palimex-window-check --framing-window-manager READY: a window manager of
// the old kind, without the hints that tell programs of one: it puts each
// window that asks to be shown in a frame of its own, shows the window and,
// a second later, the frame, so that the window is mapped a second before it
// is on the screen. Touches the file READY once it manages the screen; runs
// until it is killed.
//
// palimex-window-check --read FIRST-LAST WINDOW DIR: prints the text that
// the rows FIRST to LAST of the palimex window WINDOW (at a whole scale)
// show, one line a row in UTF-8, each cell read from its dots against the
// character set of the program run headless in DIR; a cell that no
// character gives (the cursor over a letter, the pointer) is "\uFFFD".
//
// palimex-window-check [--script FILE] [--rows FIRST-LAST] WINDOW DIR OUT:
// takes a screenshot of the palimex window WINDOW (an X window id) and
// compares it, dot for dot, with the machine's own rendering (scaled as the
// window scales it; a window as large as the screen is in full screen) of
// the same program run headless in DIR (a copy of the directory the window's program
// started in) from the replay script FILE (default: the main screen, the
// script "wait 0.4"), started at the second that the window's clock shows,
// with the pointer brought to where X's is for a last tenth of a second.
// Any phase of the cursor's and the characters' blink will do. With --rows,
// only those rows of cells (1 to 25) are compared. Writes
// OUT.ppm (the screenshot) and, on a mismatch, OUT-expected.ppm. Exit status
// 0 when they are equal.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "config/ConfigFile.h"
#include "platform/headless/HeadlessFrontend.h"
#include "platform/headless/Replay.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/Machine.h"
#include "platform/machine/TimeOfDay.h"
#include "platform/machine/VgaRender.h"
#include "platform/window/Layout.h"
#include "platform/window/Scaling.h"
#include "shell/Shell.h"

// Last: X11's macros (CursorShape among them) would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr std::string_view kMainScreenScript = "wait 0.4\n";

void WritePpm(const std::string& path, const platform::Picture& picture) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << picture.Width << ' ' << picture.Height << "\n255\n";
  for (const std::uint32_t pixel : picture.Pixels) {
    const char rgb[3] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8),
                         static_cast<char>(pixel)};
    out.write(rgb, 3);
  }
}

// A window that a window manager is taking over is off the screen for a
// moment, and X refuses to read its pixels then: the check looks again
// rather than end at Xlib's first error.
int NoteError(Display*, XErrorEvent*) {
  return 0;
}

// The window's picture; empty when X could not give it.
platform::Picture Grab(Display* display, Window window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return {};
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return {};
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

// The VGA frames that give each phase of the cursor's and of the blinking
// characters' blink, one after the other.
constexpr std::array<std::uint64_t, 4> kBlinkPhaseFrames = {
    0, platform::kCursorBlinkFrames, platform::kTextBlinkFrames,
    platform::kTextBlinkFrames + platform::kCursorBlinkFrames};

// The pictures that the program shows, in every blink phase, after `script`
// run in `dir` from `second` of the day, then the pointer brought to the
// mouse service's `pointer` (when X's is over the window) for a tenth of a
// second. Empty when the script is at fault.
std::vector<platform::Picture> Expected(const std::filesystem::path& dir, std::string_view script,
                                        std::uint32_t second,
                                        std::optional<platform::window::MousePoint> pointer) {
  std::string text =
      "clock " + platform::FormatTimeOfDay(second * 100) + "\n" + std::string(script) + "\n";
  if (pointer) {
    text += "mouse " + std::to_string(pointer->X / platform::kMousePointsPerCell + 1) + " " +
            std::to_string(pointer->Y / platform::kMousePointsPerCell + 1) + "\n";
  }
  text += "wait 0.1\n";
  std::vector<platform::Picture> pictures;
  std::ostringstream blocks;
  const int status = platform::replay::RunReplay(
      text, dir, shell::Run, blocks, std::cerr, [&](const platform::Machine& machine) {
        const platform::VgaState state = platform::CaptureVga(machine);
        for (const std::uint64_t frame : kBlinkPhaseFrames) {
          pictures.push_back(platform::RenderVga(state, frame));
        }
      });
  if (status == platform::replay::kScriptErrorStatus) return {};
  return pictures;
}

// The window's picture area.
platform::Picture Cropped(const platform::Picture& shot, const platform::window::Layout& layout) {
  platform::Picture picture{layout.Width, layout.Height, {}};
  for (int y = 0; y < layout.Height; ++y) {
    const auto line =
        shot.Pixels.begin() + static_cast<std::ptrdiff_t>((layout.Y + y) * shot.Width + layout.X);
    picture.Pixels.insert(picture.Pixels.end(), line, line + layout.Width);
  }
  return picture;
}

// Only the lines compared are scaled (the others stay black): a loaded
// machine scales a whole picture slowly, and a test that waits for one row
// must see it soon after it is drawn.
platform::Picture Scaled(const platform::window::PictureScaler& scaler,
                         const platform::Picture& picture, platform::window::LineSpan lines) {
  platform::Picture out{
      scaler.Width(), scaler.Height(),
      std::vector<std::uint32_t>(static_cast<std::size_t>(scaler.Width()) * scaler.Height())};
  for (int y = lines.First; y < lines.End; ++y) {
    scaler.ScaleLine(
        picture, y, &out.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.Width)]);
  }
  return out;
}

// Rows of cells, from 1.
struct RowRange {
  int First = 1;
  int Last = platform::kRows;
};

// The lines of the window's picture that show those rows and nothing of
// the rows around them (which a fractional scale mixes in at the borders).
platform::window::LineSpan LinesOnlyOf(const platform::window::PictureScaler& scaler,
                                       RowRange rows) {
  const int first = (rows.First - 1) * platform::kGlyphHeight;
  const int end = rows.Last * platform::kGlyphHeight;
  platform::window::LineSpan lines = scaler.LinesOf(first, end);
  if (first > 0) lines.First = std::max(lines.First, scaler.LinesOf(first - 1, first).End);
  if (end < platform::kVgaLines)
    lines.End = std::min(lines.End, scaler.LinesOf(end, end + 1).First);
  return lines;
}

bool LinesEqual(const platform::Picture& a, const platform::Picture& b,
                platform::window::LineSpan lines) {
  if (a.Width != b.Width || a.Height != b.Height) return false;
  const auto begin = static_cast<std::ptrdiff_t>(lines.First * a.Width);
  const auto end = static_cast<std::ptrdiff_t>(lines.End * a.Width);
  return std::equal(a.Pixels.begin() + begin, a.Pixels.begin() + end, b.Pixels.begin() + begin);
}

// A window as large as the screen is taken as full screen.
platform::window::Layout LayoutIn(Display* display, const platform::Picture& shot,
                                  int picture_width) {
  const Screen* screen = DefaultScreenOfDisplay(display);
  const bool full_screen =
      shot.Width == WidthOfScreen(screen) && shot.Height == HeightOfScreen(screen);
  return platform::window::FitPicture(shot.Width, shot.Height, picture_width, platform::kVgaLines,
                                      full_screen);
}

// Where the X pointer is over the window's picture, in the mouse service's
// space, if it is over the window at all (Xvfb keeps it in the middle of the
// screen, where the window opens).
std::optional<platform::window::MousePoint> PointerOver(Display* display, Window window,
                                                        const platform::Picture& shot,
                                                        const platform::window::Layout& layout,
                                                        int picture_width) {
  Window root = 0, child = 0;
  int root_x = 0, root_y = 0, x = 0, y = 0;
  unsigned mask = 0;
  if (!XQueryPointer(display, window, &root, &child, &root_x, &root_y, &x, &y, &mask))
    return std::nullopt;
  if (x < 0 || y < 0 || x >= shot.Width || y >= shot.Height) return std::nullopt;
  return platform::window::MousePointAt(layout, x, y, picture_width, platform::kVgaLines,
                                        platform::kMouseWidth, platform::kMouseHeight);
}

std::uint32_t SecondOfDayNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<std::uint32_t>((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec);
}

int Prepare(const std::vector<std::string>& args) {
  config::Settings settings;
  std::size_t first_dir = 0;
  if (args.size() >= 2 && args[0] == "--password") {
    settings.Password = args[1];
    first_dir = 2;
  }
  const config::ConfigBytes bytes = config::EncodeConfigRecord(config::RecordOf(settings));
  for (std::size_t i = first_dir; i < args.size(); ++i) {
    std::ofstream(std::filesystem::path(args[i]) / "PALIMEX.CFG", std::ios::binary)
        .write(bytes.data(), bytes.size());
  }
  return 0;
}

struct CheckArgs {
  std::string Script{kMainScreenScript};
  RowRange Rows;
  Window Target = 0;
  std::filesystem::path Dir;
  std::string Out;
};

std::optional<CheckArgs> ParseCheckArgs(const std::vector<std::string>& args) {
  CheckArgs check;
  std::size_t i = 0;
  for (; i + 1 < args.size() && args[i].starts_with("--"); i += 2) {
    if (args[i] == "--script") {
      std::ifstream in(args[i + 1], std::ios::binary);
      if (!in) return std::nullopt;
      check.Script.assign(std::istreambuf_iterator<char>(in), {});
    } else if (args[i] == "--rows") {
      if (std::sscanf(args[i + 1].c_str(), "%d-%d", &check.Rows.First, &check.Rows.Last) != 2 ||
          check.Rows.First < 1 || check.Rows.Last > platform::kRows ||
          check.Rows.First > check.Rows.Last) {
        return std::nullopt;
      }
    } else {
      return std::nullopt;
    }
  }
  if (args.size() - i != 3) return std::nullopt;
  check.Target = static_cast<Window>(std::strtoul(args[i].c_str(), nullptr, 0));
  check.Dir = args[i + 1];
  check.Out = args[i + 2];
  return check;
}

int Check(const CheckArgs& check) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::cerr << "palimex-window-check: no display\n";
    return 2;
  }
  XSetErrorHandler(NoteError);
  const int width = platform::kColumns * 8;  // the program runs in 8-dot cells
  platform::Picture shot;
  platform::Picture expected;
  // The headless runs made, scaled, by the second of the day, whether the
  // pointer is over the window and where, and the picture's size there.
  using ExpectedKey = std::tuple<std::uint32_t, bool, int, int, int, int>;
  std::map<ExpectedKey, std::vector<platform::Picture>> expected_runs;
  // A loaded machine may take a while to draw what is awaited: the window is
  // looked at again for up to 10 s before it is found wrong.
  for (int attempt = 0; attempt < 40; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(250));
    const std::uint32_t now = SecondOfDayNow();
    shot = Grab(display, check.Target);
    if (shot.Pixels.empty()) continue;
    const platform::window::Layout layout = LayoutIn(display, shot, width);
    const platform::window::PictureScaler scaler(width, platform::kVgaLines, layout.Width,
                                                 layout.Height);
    const auto pointer = PointerOver(display, check.Target, shot, layout, width);
    const platform::Picture seen = Cropped(shot, layout);
    const platform::window::LineSpan lines = LinesOnlyOf(scaler, check.Rows);
    // The clock on the window's status line shows this second or one just
    // before, yesterday's last ones just after midnight.
    for (std::uint32_t back = 0; back <= 2; ++back) {
      const std::uint32_t second =
          (now + platform::kSecondsPerDay - back) % platform::kSecondsPerDay;
      // Each headless run, scaled, is made once: the window is looked at
      // several times in a second, and a loaded machine makes them slowly.
      const ExpectedKey key{
          second,       pointer.has_value(), pointer ? pointer->X : 0, pointer ? pointer->Y : 0,
          layout.Width, layout.Height};
      auto known = expected_runs.find(key);
      if (known == expected_runs.end()) {
        std::vector<platform::Picture> pictures =
            Expected(check.Dir, check.Script, second, pointer);
        if (pictures.empty()) {
          XCloseDisplay(display);
          return 2;
        }
        for (platform::Picture& picture : pictures) picture = Scaled(scaler, picture, lines);
        known = expected_runs.emplace(key, std::move(pictures)).first;
      }
      for (const platform::Picture& scaled : known->second) {
        if (!LinesEqual(seen, scaled, lines)) continue;
        WritePpm(check.Out + ".ppm", shot);
        std::cout << "window matches the machine's rendering in rows " << check.Rows.First << " to "
                  << check.Rows.Last << " (" << width << "x" << platform::kVgaLines << " shown "
                  << layout.Width << "x" << layout.Height << " at " << layout.X << "," << layout.Y
                  << ")\n";
        XCloseDisplay(display);
        return 0;
      }
      expected = known->second.front();
    }
  }
  XCloseDisplay(display);
  WritePpm(check.Out + ".ppm", shot);
  WritePpm(check.Out + "-expected.ppm", expected);
  std::cerr << "palimex-window-check: the window differs from the machine's rendering in rows "
            << check.Rows.First << " to " << check.Rows.Last << "\n";
  return 1;
}

// Frames each window shown, the frame a second after the window; passes on
// every change of size or place that a window asks for.
int FramingWindowManager(const std::string& ready) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::cerr << "palimex-window-check: no display\n";
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(display, False);
  std::ofstream{ready};
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == ConfigureRequest) {
      const XConfigureRequestEvent& request = event.xconfigurerequest;
      XWindowChanges changes{
          request.x,     request.y,     request.width, request.height, request.border_width,
          request.above, request.detail};
      XConfigureWindow(display, request.window, static_cast<unsigned>(request.value_mask),
                       &changes);
    } else if (event.type == MapRequest) {
      const Window window = event.xmaprequest.window;
      XWindowAttributes attributes{};
      XGetWindowAttributes(display, window, &attributes);
      const Window frame = XCreateSimpleWindow(display, root, attributes.x, attributes.y,
                                               static_cast<unsigned>(attributes.width),
                                               static_cast<unsigned>(attributes.height), 0, 0, 0);
      XReparentWindow(display, window, frame, 0, 0);
      XMapWindow(display, window);
      XSync(display, False);
      std::this_thread::sleep_for(std::chrono::seconds(1));
      XMapWindow(display, frame);
      XSync(display, False);
    }
  }
}

// What the program's screen holds besides its cells: its character set and
// the width of its cells, from its main screen run headless in `dir`.
std::optional<platform::VgaState> ProgramScreen(const std::filesystem::path& dir) {
  std::optional<platform::VgaState> state;
  std::ostringstream blocks;
  platform::replay::RunReplay(
      kMainScreenScript, dir, shell::Run, blocks, std::cerr,
      [&](const platform::Machine& machine) { state = platform::CaptureVga(machine); });
  return state;
}

// The dots of one cell, as the colours of its 8 columns and 16 lines (a
// ninth column, if any, is left out).
using CellDots =
    std::array<std::array<std::uint32_t, platform::kGlyphWidth>, platform::kGlyphHeight>;

CellDots DotsOf(const platform::Picture& shot, const platform::window::Layout& layout,
                int char_width, int column, int row) {
  CellDots dots{};
  for (int line = 0; line < platform::kGlyphHeight; ++line) {
    for (int dot = 0; dot < platform::kGlyphWidth; ++dot) {
      const int x = ((column - 1) * char_width + dot) * layout.Scale;
      const int y = ((row - 1) * platform::kGlyphHeight + line) * layout.Scale;
      dots[line][dot] = shot.At(layout.X + x, layout.Y + y);
    }
  }
  return dots;
}

// True when the dots are `glyph` drawn in `foreground`; with `cursor`, a
// line lit from end to end (the cursor's) matches any line of the glyph.
bool ShowsGlyph(const CellDots& dots, const platform::Glyph& glyph, std::uint32_t foreground,
                bool cursor) {
  for (int line = 0; line < platform::kGlyphHeight; ++line) {
    std::uint8_t bits = 0;
    for (int dot = 0; dot < platform::kGlyphWidth; ++dot) {
      if (dots[line][dot] == foreground) bits |= static_cast<std::uint8_t>(0x80 >> dot);
    }
    if (bits == glyph[static_cast<std::size_t>(line)]) continue;
    if (!(cursor && bits == 0xFF)) return false;
  }
  return true;
}

// The codes in the order they are tried: the printable ones first, so that
// a blank is a space and a letter is not taken for a symbol of a control code.
std::vector<std::uint8_t> CodesToTry() {
  std::vector<std::uint8_t> codes;
  for (int code = 32; code < 256; ++code) {
    if (code != 127) codes.push_back(static_cast<std::uint8_t>(code));
  }
  for (int code = 1; code < 32; ++code) codes.push_back(static_cast<std::uint8_t>(code));
  return codes;
}

// The code whose glyph the cell shows, in the rarer of its two colours (a
// letter covers less than its background); a cell of one colour is a blank.
std::optional<std::uint8_t> ReadCell(const CellDots& dots, const platform::GlyphSet& glyphs) {
  std::vector<std::pair<std::uint32_t, int>> colours;
  for (const auto& line : dots) {
    for (const std::uint32_t colour : line) {
      auto it = std::find_if(colours.begin(), colours.end(),
                             [&](const auto& c) { return c.first == colour; });
      if (it == colours.end()) {
        colours.emplace_back(colour, 1);
      } else {
        ++it->second;
      }
    }
  }
  if (colours.size() == 1) return std::uint8_t{' '};
  if (colours.size() != 2) return std::nullopt;
  std::sort(colours.begin(), colours.end(),
            [](const auto& a, const auto& b) { return a.second < b.second; });
  static const std::vector<std::uint8_t> kCodes = CodesToTry();
  for (const bool cursor : {false, true}) {
    for (const auto& [foreground, count] : colours) {
      for (const std::uint8_t code : kCodes) {
        if (ShowsGlyph(dots, glyphs[code], foreground, cursor)) return code;
      }
    }
  }
  return std::nullopt;
}

int Read(const std::vector<std::string>& args) {
  RowRange rows;
  if (args.size() != 3 || std::sscanf(args[0].c_str(), "%d-%d", &rows.First, &rows.Last) != 2 ||
      rows.First < 1 || rows.Last > platform::kRows || rows.First > rows.Last) {
    return 2;
  }
  const auto target = static_cast<Window>(std::strtoul(args[1].c_str(), nullptr, 0));
  const std::optional<platform::VgaState> program = ProgramScreen(args[2]);
  Display* display = XOpenDisplay(nullptr);
  if (!program || !display) {
    std::cerr << "palimex-window-check: "
              << (display ? "the program did not run headless" : "no display") << "\n";
    if (display) XCloseDisplay(display);
    return 2;
  }
  const platform::Picture shot = Grab(display, target);
  const platform::window::Layout layout =
      LayoutIn(display, shot, platform::kColumns * program->CharWidth);
  XCloseDisplay(display);
  if (layout.Scale == 0) {
    std::cerr << "palimex-window-check: the window shows its picture at no whole scale\n";
    return 2;
  }
  for (int row = rows.First; row <= rows.Last; ++row) {
    std::string line;
    for (int column = 1; column <= platform::kColumns; ++column) {
      const auto code =
          ReadCell(DotsOf(shot, layout, program->CharWidth, column, row), program->Glyphs);
      line += code ? platform::Cp437ToUtf8(std::string(1, static_cast<char>(*code))) : "\uFFFD";
    }
    std::cout << line << "\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--prepare") return Prepare({args.begin() + 1, args.end()});
  if (args.size() == 2 && args[0] == "--framing-window-manager")
    return FramingWindowManager(args[1]);
  if (!args.empty() && args[0] == "--read") return Read({args.begin() + 1, args.end()});
  const std::optional<CheckArgs> check = ParseCheckArgs(args);
  if (!check) {
    std::cerr << "usage: palimex-window-check [--script FILE] [--rows FIRST-LAST] WINDOW DIR OUT\n"
                 "       palimex-window-check --prepare [--password WORD] DIR...\n"
                 "       palimex-window-check --framing-window-manager READY\n"
                 "       palimex-window-check --read FIRST-LAST WINDOW DIR\n";
    return 2;
  }
  return Check(*check);
}
