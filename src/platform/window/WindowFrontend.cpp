#include "platform/window/WindowFrontend.h"

#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>

#include "platform/host/HostClock.h"
#include "platform/host/Identity.h"
#include "platform/host/InputWait.h"
#include "platform/host/PollPacer.h"
#include "platform/host/audio/Speaker.h"
#include "platform/host/printer/SystemPrinter.h"
#include "platform/machine/Cp437.h"
#include "platform/machine/HeldMouse.h"
#include "platform/machine/Machine.h"
#include "platform/machine/VgaRender.h"
#include "platform/window/DisplayLink.h"
#include "platform/window/KeyMap.h"
#include "platform/window/Layout.h"
#include "platform/window/Scaling.h"

namespace platform::window {

namespace {

constexpr int kDefaultRefreshHz = 60;
// The picture of 8-dot cells, which the program sets on a VGA.
constexpr int kPictureWidth = kColumns * kGlyphWidth;
// SDL's queues are pumped at least this often, for the events that SDL
// makes itself: at most once between two ticks of the clock.
constexpr Uint64 kPumpIntervalMs = 1000;

// A request to close from outside (SIGTERM and SIGINT, or the Windows
// console's events) closes the window as its close button does. The handler
// is the program's rather than SDL's, so that the wait on the display's
// connection ends at once.
volatile std::sig_atomic_t g_close_signalled = 0;
extern "C" void NoteCloseSignal(int) {
  g_close_signalled = 1;
  WakeInputWaits();
}

class WindowFrontend final : public Frontend {
 public:
  WindowFrontend() : speaker_(audio::OpenSpeaker()), start_ms_(SDL_GetTicks64()) {}

  // The window is made hidden, and shown when the program first waits for
  // input; false when no window can be made here.
  bool Create() {
    // The picture's own size at its largest inside the display's usable
    // area (without the panels), in its middle, as FitPicture lays it out;
    // the user may then make it any size.
    SDL_Rect usable{0, 0, kPictureWidth * 2, kVgaLines * 2};
    SDL_GetDisplayUsableBounds(0, &usable);
    const Layout start = FitPicture(usable.w, usable.h, kPictureWidth, kVgaLines);
    window_ = SDL_CreateWindow("Palimex", usable.x + start.X, usable.y + start.Y, start.Width,
                               start.Height,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    // The picture is made dot for dot by the program and written straight
    // into the window's own pixels (on X11, shared memory): no renderer, and
    // none of the memory that a GL driver takes (llvmpipe's is 70 MB).
    SDL_SetWindowMinimumSize(window_, std::min(kPictureWidth, start.Width),
                             std::min(kVgaLines, start.Height));
    display_.Attach(window_);
    if (const std::optional<int> connection = display_.Connection())
      display_wait_.emplace(*connection);
    SDL_DisplayMode mode{};
    const int refresh_hz = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0
                               ? mode.refresh_rate
                               : kDefaultRefreshHz;
    frame_interval_ms_ = static_cast<Uint64>(1000 / refresh_hz);
    CatchCloseRequests(NoteCloseSignal);
    return true;
  }

  ~WindowFrontend() override {
    if (window_) SDL_DestroyWindow(window_);
    speaker_.reset();
    SDL_Quit();
  }
  WindowFrontend(const WindowFrontend&) = delete;
  WindowFrontend& operator=(const WindowFrontend&) = delete;

  // What the program drew is presented at a key poll once it has answered
  // every key, and before any wait.
  void Poll(Machine& machine, PollKind kind) override {
    OpenWindow();
    const Uint64 polled_ms = SDL_GetTicks64();
    pacer_.Polled(polled_ms);
    speaker_->Service();
    if (TakeEvents(machine)) InputArrived();
    if (mouse_.Deliver(machine, kind, SDL_GetTicks64())) InputArrived();
    if (kind == PollKind::KeyCheck || kind == PollKind::KeyWait) {
      if (!machine.HasKey()) PresentIfDue(machine);
      pacer_.KeyPolled(SDL_GetTicks64(), machine.HasKey());
    }
    // Asked for the time the poll began: a poll held up on its way adds
    // nothing to an answer's time.
    if (!pacer_.MayWait(kind, polled_ms)) return;
    PresentIfDue(machine);
    const bool input = WaitForEvent(machine, WaitBound(pacer_.WaitLength(NanosecondsIntoSecond())));
    if (input) InputArrived();
    pacer_.Waited(SDL_GetTicks64(), input);
  }

  void Delay(Machine& machine, std::uint32_t delay_ms) override {
    OpenWindow();
    const Uint64 end_ms = SDL_GetTicks64() + delay_ms;
    Uint64 now_ms = SDL_GetTicks64();
    while (!machine.CloseRequested()) {
      if (TakeEvents(machine)) InputArrived();
      // The pointer follows the mouse; a change of the buttons waits for
      // the program's next mouse reading.
      mouse_.Deliver(machine, PollKind::Clock, SDL_GetTicks64());
      PresentIfDue(machine);
      now_ms = SDL_GetTicks64();
      if (now_ms >= end_ms) break;
      WaitForEvent(machine, WaitBound(std::chrono::milliseconds(end_ms - now_ms)));
    }
    pacer_.Delayed(now_ms);
  }

  std::uint32_t HundredthsSinceMidnight() override {
    pacer_.TimeRead();
    return LocalHundredthsSinceMidnight();
  }
  std::int32_t UtcOffsetSeconds() override { return LocalUtcOffsetSeconds(); }
  std::tm DateAndTime() override {
    pacer_.TimeRead();
    return LocalDateAndTime();
  }
  void HundredthsMatter() override { pacer_.HundredthsRead(); }
  void SpeakerChanged(std::uint32_t freq_hz) override { speaker_->SetFrequency(freq_hz); }
  void ConsoleOutput(std::string_view cp437) override {
    std::cout << Cp437ToUtf8(cp437, ControlCodes::AsControls) << std::flush;
  }
  VideoAnswers Video() const override { return kVgaColour; }
  SystemAnswers System() const override { return HostSystem(); }
  bool MousePresent() const override { return true; }
  SystemPrinter& Printer() override { return printer_; }

 private:
  void OpenWindow() {
    if (shown_) return;
    shown_ = true;
    pacer_.Start(SDL_GetTicks64());
    SDL_ShowWindow(window_);
    // The text-mode pointer is the machine's; the host's arrow would be a second one.
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
  }

  // Takes every event waiting; true when one of them was input. Where the
  // display's connection can be watched, SDL's queues (whose pumping costs
  // more than anything else in an idle program) are pumped only when the
  // display has sent something, after the program drew, or now and then for
  // the events that SDL makes itself.
  bool TakeEvents(Machine& machine) {
    if (g_close_signalled != 0) {
      g_close_signalled = 0;
      machine.RequestClose();
      return true;
    }
    const Uint64 now_ms = SDL_GetTicks64();
    if (display_wait_ && !pump_due_ && now_ms - pumped_ms_ < kPumpIntervalMs &&
        !display_wait_->Wait({})) {
      return false;
    }
    pump_due_ = false;
    pumped_ms_ = now_ms;
    bool input = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) input |= Handle(machine, event);
    return input;
  }

  // Waits for the display to send something, then takes the events. On X11
  // and Wayland the wait is on the connection itself, which costs one system
  // call; SDL's own wait pumps its queues a dozen times on every wake.
  bool WaitForEvent(Machine& machine, std::chrono::microseconds timeout) {
    if (timeout.count() <= 0) return false;
    if (display_wait_) {
      if ((pump_due_ || SDL_GetTicks64() - pumped_ms_ >= kPumpIntervalMs) && TakeEvents(machine))
        return true;
      if (!display_wait_->Wait(timeout)) return false;
      pump_due_ = true;
      return TakeEvents(machine);
    }
    SDL_Event event;
    const auto timeout_ms = std::chrono::ceil<std::chrono::milliseconds>(timeout);
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(timeout_ms.count()))) return false;
    const bool input = Handle(machine, event);
    return TakeEvents(machine) || input;
  }

  bool Handle(Machine& machine, const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: machine.RequestClose(); return true;
      case SDL_KEYDOWN: return KeyDown(machine, event.key);
      case SDL_KEYUP:
        modifiers_ = event.key.keysym.mod;
        machine.SetShiftFlags(ShiftFlagsOf(modifiers_));
        return true;
      case SDL_TEXTINPUT: return Text(machine, event.text.text);
      case SDL_MOUSEMOTION: return Mouse(machine, event.motion.x, event.motion.y);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const std::uint8_t bit = event.button.button == SDL_BUTTON_LEFT    ? kLeftButton
                                 : event.button.button == SDL_BUTTON_RIGHT ? kRightButton
                                                                           : 0;
        buttons_ = event.type == SDL_MOUSEBUTTONDOWN ? (buttons_ | bit) : (buttons_ & ~bit);
        return Mouse(machine, event.button.x, event.button.y);
      }
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Keys let go elsewhere are never seen to go up.
          modifiers_ = 0;
          buttons_ = 0;
          machine.SetShiftFlags(0);
          mouse_.LetGo(machine);
        }
        repaint_all_ = true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          // The picture is laid out anew: another dot lies under the pointer.
          int x = 0, y = 0;
          SDL_GetMouseState(&x, &y);
          Mouse(machine, x, y);
        }
        return false;
      default: return false;
    }
  }

  bool KeyDown(Machine& machine, const SDL_KeyboardEvent& key) {
    // The modifiers come from the events themselves: SDL's own state does
    // not follow events that were sent to the window by another program.
    modifiers_ = key.keysym.mod;
    machine.SetShiftFlags(ShiftFlagsOf(modifiers_));
    const SDL_Keycode sym = key.keysym.sym;
    if (IsFullScreenToggle(sym, modifiers_)) {
      const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      return true;
    }
    if (IsBreak(sym, modifiers_)) {
      // Ctrl+Break: the BIOS sets the break flag and puts an empty key in the buffer.
      machine.RaiseBreak();
      machine.PushKey(Key{0, 0});
      return true;
    }
    if (const std::optional<Key> pressed = PressedKey(sym, modifiers_)) machine.PushKey(*pressed);
    return true;
  }

  // Typed text, dead keys and all.
  bool Text(Machine& machine, std::string_view utf8) {
    const std::vector<Key> keys = TypedKeys(utf8, modifiers_);
    for (const Key& key : keys) machine.PushKey(key);
    return !keys.empty();
  }

  // The window's point -> the mouse service's 640 by 200 space.
  bool Mouse(Machine& machine, int window_x, int window_y) {
    int window_w = 0, window_h = 0, output_w = 0, output_h = 0;
    SDL_GetWindowSize(window_, &window_w, &window_h);
    SDL_GetWindowSizeInPixels(window_, &output_w, &output_h);
    const int picture_w = kColumns * machine.CharWidth();
    const Layout layout = FitPicture(output_w, output_h, picture_w, kVgaLines, FullScreen());
    const MousePoint point = MousePointAt(layout, window_x * output_w / std::max(1, window_w),
                                          window_y * output_h / std::max(1, window_h), picture_w,
                                          kVgaLines, kMouseWidth, kMouseHeight);
    mouse_.Add(point.X, point.Y, buttons_);
    return true;
  }

  void InputArrived() {
    pacer_.InputArrived(SDL_GetTicks64());
    answer_due_ = true;
  }

  // A wait of `wait` at most, cut short for a frame held back by the
  // display's refresh, for the next change of a blink and for the moment a
  // change of the mouse's buttons held back may go.
  std::chrono::microseconds WaitBound(std::chrono::microseconds wait) const {
    const Uint64 now_ms = SDL_GetTicks64();
    const auto until = [now_ms](Uint64 then_ms) {
      return std::chrono::microseconds(
          std::chrono::milliseconds(then_ms > now_ms ? then_ms - now_ms : 0));
    };
    if (frame_held_) wait = std::min(wait, until(presented_ms_ + frame_interval_ms_));
    if (blinks_) wait = std::min(wait, until(now_ms + MsToNextBlinkPhase(now_ms - start_ms_)));
    if (const auto mouse_due = mouse_.NextMoment(now_ms)) wait = std::min(wait, until(*mouse_due));
    return wait;
  }

  std::uint64_t VgaFrame(Uint64 now_ms) const { return VgaFrameAt(now_ms - start_ms_); }

  // Presents when the picture has changed: only the cells that look
  // different are drawn again. Presents keep to one a display refresh, but
  // the answer to an input goes at once, never held behind the frame before.
  void PresentIfDue(const Machine& machine) {
    const Uint64 now_ms = SDL_GetTicks64();
    const std::uint64_t frame = VgaFrame(now_ms);
    // Nothing was written to the machine, and no blink changed its phase: nothing to look at.
    const bool revised = machine.Revision() != checked_revision_;
    const bool blink_changed =
        blinks_ && frame / kCursorBlinkFrames != presented_frame_ / kCursorBlinkFrames;
    if (!repaint_all_ && !revised && !blink_changed) return;
    // A blink alone changes nothing of the machine's state.
    VgaState state = revised || repaint_all_ ? CaptureVga(machine) : presented_;
    if (state.CharWidth != presented_.CharWidth)
      repaint_all_ = true;  // the picture's width and place change
    std::vector<VgaSpan> spans(kRows);
    if (repaint_all_) {
      for (int row = 1; row <= kRows; ++row) spans[static_cast<std::size_t>(row - 1)].Row = row;
    } else {
      spans = ChangedVgaSpans(presented_, presented_frame_, state, frame);
    }
    // What was written looks the same at this frame (the pointer hidden and
    // shown again, say): nothing to present, nor to hold for a wake.
    frame_held_ = !spans.empty() && !repaint_all_ && !answer_due_ &&
                  now_ms < presented_ms_ + frame_interval_ms_;
    if (frame_held_) return;  // looked at again when the refresh allows
    checked_revision_ = machine.Revision();
    blinks_ = BlinkMatters(state);
    presented_frame_ = frame;
    if (spans.empty()) return;
    if (repaint_all_) {
      on_screen_ = RenderVga(state, frame);
    } else {
      RenderVgaSpans(state, frame, spans, on_screen_);
    }
    Present(state, spans);
    presented_ = state;
    presented_ms_ = now_ms;
    answer_due_ = false;
  }

  bool FullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

  // Writes the given cells of the picture (all of it after the window
  // changed), at the size that the window gives it.
  void Present(const VgaState& state, std::span<const VgaSpan> spans) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    const Picture& picture = on_screen_;
    const Layout layout =
        FitPicture(surface->w, surface->h, picture.Width, picture.Height, FullScreen());
    if (!scaler_.Scales(picture.Width, picture.Height, layout.Width, layout.Height)) {
      scaler_ = PictureScaler(picture.Width, picture.Height, layout.Width, layout.Height);
    }
    if (repaint_all_) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    std::vector<SDL_Rect> changed;
    std::vector<std::uint32_t> line(static_cast<std::size_t>(layout.Width));
    const int bytes_per_pixel = surface->format->BytesPerPixel;
    for (const VgaSpan& span : spans) {
      const PictureColumns dots = PictureColumnsOf(state, span);
      const LineSpan columns = scaler_.ColumnsOf(dots.First, dots.End);
      const LineSpan lines =
          scaler_.LinesOf((span.Row - 1) * kGlyphHeight, span.Row * kGlyphHeight);
      const int width = columns.End - columns.First;
      auto* const origin = static_cast<std::uint8_t*>(surface->pixels) +
                           static_cast<std::ptrdiff_t>(layout.X + columns.First) * bytes_per_pixel;
      for (int y = lines.First; y < lines.End; ++y) {
        if (y == lines.First || !scaler_.RepeatsLineAbove(y))
          scaler_.ScaleLine(picture, y, line.data(), columns);
        SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGB888, line.data() + columns.First, width * 4,
                          surface->format->format,
                          origin + static_cast<std::ptrdiff_t>(layout.Y + y) * surface->pitch,
                          surface->pitch);
      }
      changed.push_back(
          {layout.X + columns.First, layout.Y + lines.First, width, lines.End - lines.First});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (repaint_all_) {
      SDL_UpdateWindowSurface(window_);
    } else {
      SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
    }
    repaint_all_ = false;
    pump_due_ = display_.EventsQueuedWhileDrawing();
  }

  std::unique_ptr<audio::Speaker> speaker_;
  SystemPrinter printer_ = SystemPrinter::FromEnvironment();
  SDL_Window* window_ = nullptr;
  bool shown_ = false;
  DisplayLink display_;
  std::optional<InputWait> display_wait_;  // the display's connection
  bool pump_due_ = true;
  Uint64 pumped_ms_ = 0;
  Picture on_screen_;
  PictureScaler scaler_;
  bool repaint_all_ = true;
  Uint64 start_ms_;
  Uint64 frame_interval_ms_ = 1000 / kDefaultRefreshHz;
  Uint64 presented_ms_ = 0;
  bool frame_held_ = false;
  bool answer_due_ = false;
  std::uint64_t checked_revision_ = 0;
  bool blinks_ = false;
  VgaState presented_;
  std::uint64_t presented_frame_ = 0;
  PollPacer pacer_;
  Uint16 modifiers_ = 0;
  std::uint8_t buttons_ = 0;
  HeldMouse mouse_;
};

}  // namespace

}  // namespace platform::window

// The entry of the window module, which the program loads only when a
// display is there (see WindowLoader.cpp).
extern "C" platform::Frontend* PalimexOpenWindowFrontend() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the frontend's own, which end its waits
  platform::window::DisplayLink::Prepare();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
  // On X11 the window's pixels are X11's own shared memory, not a GL
  // surface. Wayland has no such pixels: there SDL keeps the window's
  // pixels in a texture of its renderer, without which nothing would show.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  auto frontend = std::make_unique<platform::window::WindowFrontend>();
  if (!frontend->Create()) return nullptr;
  return frontend.release();
}
