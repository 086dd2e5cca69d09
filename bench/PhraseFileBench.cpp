// A phrase file far longer than any class uses: 100,000 lines. Loading it
// must stay within 100 ms, and so must drawing a whole cycle of it (every
// phrase once), which is why a draw never walks the chain.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "HeadlessRig.h"
#include "exercise/PhraseFile.h"
#include "exercise/Training.h"
#include "platform/machine/Cp437.h"

namespace {

using namespace platform::literals;

constexpr int kLines = 100'000;

// Lines of 20 to 74 characters with accented letters, as a teacher's file
// would hold them, code page 437 with carriage return and line feed.
std::string LongPhraseFile() {
  const std::string words[] = {"le ",
                               "chat ",
                               std::string("été "_cp),
                               "pomme ",
                               std::string("forêt "_cp),
                               "vingt ",
                               std::string("à "_cp),
                               "rivière ",
                               "petit ",
                               "nid "};
  std::string bytes = "@Un tr\x8As long fichier\r\n";
  for (int line = 0; line < kLines; ++line) {
    std::string phrase;
    const std::size_t length = 20 + static_cast<std::size_t>(line * 7919) % 55;
    for (int w = line; phrase.size() < length; w = w * 31 + 7) {
      phrase += words[static_cast<std::size_t>(w) % std::size(words)];
    }
    phrase.resize(length);
    bytes += phrase + "\r\n";
  }
  return bytes;
}

class Rig : public bench::HeadlessRig {
 public:
  Rig() { std::ofstream(Dir() / "LONG.PLX", std::ios::binary) << LongPhraseFile(); }
};

void BM_LoadPhraseFile(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) {
    const std::optional<exercise::PhraseList> list = exercise::LoadPhraseFile(rig.Tk(), "LONG.PLX");
    if (!list) state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_LoadPhraseFile)->Unit(benchmark::kMillisecond);

void BM_DrawWholeCycle(benchmark::State& state) {
  Rig rig;
  std::optional<exercise::PhraseList> list = exercise::LoadPhraseFile(rig.Tk(), "LONG.PLX");
  if (!list) {
    state.SkipWithError("not loaded");
    return;
  }
  for (auto _ : state) {
    for (std::uint32_t i = 0; i < list->Count(); ++i)
      benchmark::DoNotOptimize(exercise::DrawPhrase(*list));
  }
  state.counters["phrases"] = list->Count();
}
BENCHMARK(BM_DrawWholeCycle)->Unit(benchmark::kMillisecond);

}  // namespace
