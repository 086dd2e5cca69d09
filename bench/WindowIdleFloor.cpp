// palimex-window-idle-floor WIDTH HEIGHT [cursor]: the least that an idle
// text screen in an SDL window costs. A window of that size whose only
// changes are a clock that changes each second and, with "cursor", a
// cursor that blinks as a VGA's does (a phase every 8 frames of 70 Hz),
// each presented as the cells it covers, and that otherwise only waits in
// SDL for its next change. It runs until it is ended; the window benchmark
// measures it from outside, over the same seconds and in the same way as
// the program.
#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/machine/VgaRender.h"

namespace {

Uint64 MsToNextSecond() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<Uint64>((1'000'000'000 - now.tv_nsec + 999'999) / 1'000'000);
}

void Fill(SDL_Window* window, SDL_Rect cell, bool lit) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  SDL_FillRect(surface, &cell, lit ? SDL_MapRGB(surface->format, 170, 170, 170) : 0);
  SDL_UpdateWindowSurfaceRects(window, &cell, 1);
}

}  // namespace

int main(int argc, char** argv) {
  const int width = argc > 1 ? std::atoi(argv[1]) : 640;
  const int height = argc > 2 ? std::atoi(argv[2]) : 400;
  const bool blinks = argc > 3 && std::string_view(argv[3]) == "cursor";
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Palimex floor", 0, 0, width, height, 0);
  if (window == nullptr) return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 170));
  SDL_UpdateWindowSurface(window);
  // A cell of an 80 by 25 screen, and the clock's eight of the status line.
  const int cell_w = width / 80;
  const int cell_h = height / 25;
  const SDL_Rect cursor{cell_w * 10, cell_h * 8, cell_w, cell_h};
  const SDL_Rect clock{cell_w * 71, cell_h * 24, cell_w * 8, cell_h};

  const Uint64 start_ms = SDL_GetTicks64();
  bool cursor_lit = false;
  bool clock_lit = false;
  for (;;) {
    const Uint64 now_ms = SDL_GetTicks64();
    const Uint64 to_cursor = blinks ? platform::MsToNextBlinkPhase(now_ms - start_ms) : ~Uint64{0};
    const Uint64 to_second = MsToNextSecond();
    SDL_Event event;
    if (SDL_WaitEventTimeout(
            &event, static_cast<int>(to_cursor < to_second ? to_cursor : to_second)) != 0) {
      if (event.type == SDL_QUIT) break;
      continue;
    }
    if (to_cursor <= to_second) {
      cursor_lit = !cursor_lit;
      Fill(window, cursor, cursor_lit);
    } else {
      clock_lit = !clock_lit;
      Fill(window, clock, clock_lit);
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
