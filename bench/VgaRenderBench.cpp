// The window's work for one frame: the machine's state captured, compared
// with what is shown, and the rows that changed drawn dot for dot. An idle
// main menu does this once a second for the clock's row; a pupil's typing,
// a few times a second for a row or two.
#include <benchmark/benchmark.h>

#include <array>

#include "platform/headless/HeadlessFrontend.h"
#include "platform/machine/Machine.h"
#include "platform/machine/VgaRender.h"

namespace {

using platform::Cell;

struct Screen {
  Screen() {
    for (int row = 1; row <= platform::kRows; ++row) {
      for (int column = 1; column <= platform::kColumns; ++column) {
        machine.SetCell(column, row,
                        Cell{static_cast<std::uint8_t>('A' + (row + column) % 26), 0x1E});
      }
    }
  }
  platform::HeadlessFrontend frontend{platform::HeadlessSettings{}};
  platform::Machine machine{frontend};
};

void BM_WholePicture(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) benchmark::DoNotOptimize(platform::RenderVga(screen.machine, 0));
}
BENCHMARK(BM_WholePicture);

void BM_ClockTick(benchmark::State& state) {
  Screen screen;
  platform::VgaState shown = platform::CaptureVga(screen.machine);
  platform::Picture picture = platform::RenderVga(shown, 0);
  std::uint8_t second = 0;
  for (auto _ : state) {
    screen.machine.SetCell(79, platform::kRows,
                           Cell{static_cast<std::uint8_t>('0' + second++ % 10), 0x70});
    platform::VgaState next = platform::CaptureVga(screen.machine);
    const std::vector<platform::VgaSpan> spans = platform::ChangedVgaSpans(shown, 0, next, 0);
    platform::RenderVgaSpans(next, 0, spans, picture);
    shown = std::move(next);
    benchmark::DoNotOptimize(picture.Pixels.data());
  }
}
BENCHMARK(BM_ClockTick);

}  // namespace
