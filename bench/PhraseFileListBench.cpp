// The configuration dialog's list of phrase files, over folders of 10 to
// 1,000 files with short or long names, with or without title lines. Beside
// each figure, the floor of that work measured in the same iteration: one
// listing of the folder and one reading of each file, done bare. The list's
// cost must stay linear in the files (the "BigO" line) and near that floor.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "HeadlessRig.h"
#include "platform/host/DosNames.h"
#include "platform/host/TextFile.h"
#include "ui/PhraseFileList.h"

namespace {

namespace fs = std::filesystem;

void WriteFolder(const fs::path& dir, int files, bool long_names, bool titles) {
  for (int n = 0; n < files; ++n) {
    char name[64];
    std::snprintf(name, sizeof name,
                  long_names ? "Proverbes et dictons de France %04d.plx" : "F%04d.PLX", n);
    std::ofstream out(dir / name, std::ios::binary);
    if (titles) out << "@Proverbes " << n << "\r\n";
    for (int line = 0; line < 10; ++line)
      out << "Portez ce vieux whisky au juge blond qui fume.\r\n";
  }
}

double MsOf(const std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The least that listing the files takes: the folder searched once, the
// first line read of each match that the list keeps.
void ListBare(const fs::path& dir) {
  platform::DirectorySearch search;
  std::size_t kept = 0;
  for (bool found = search.FindFirst(dir, "*.PLX"); found && kept < ui::PhraseFileList::kMaxEntries;
       found = search.FindNext(), ++kept) {
    platform::TextFile file;
    platform::String line;
    if (file.OpenPath(search.Match().HostPath)) file.ReadLine(line);
    benchmark::DoNotOptimize(line);
  }
}

// The argument: the number of files. One family for each kind of folder, so
// that each gets its own fit of the cost to the number of files.
void BM_PhraseFileList(benchmark::State& state, bool long_names, bool titles) {
  const int files = static_cast<int>(state.range(0));
  bench::HeadlessRig rig;
  WriteFolder(bench::HeadlessRig::Dir(), files, long_names, titles);
  double list_ms = 0;
  double floor_ms = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    ui::PhraseFileList list;
    list.Init(rig.Tk(), {5, 5, 35, 18}, "Fichier de phrases", platform::ShortName("F0000.PLX"),
              long_names);
    benchmark::DoNotOptimize(list.Count);
    list_ms += MsOf(start);
    state.PauseTiming();
    start = std::chrono::steady_clock::now();
    ListBare(bench::HeadlessRig::Dir());
    floor_ms += MsOf(start);
    state.ResumeTiming();
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["list_ms"] = list_ms / iterations;
  state.counters["floor_ms"] = floor_ms / iterations;
  state.counters["ratio"] = list_ms / floor_ms;
  state.SetComplexityN(files);
}
#define PHRASE_FILE_LIST(kind, long_names, titles)               \
  BENCHMARK_CAPTURE(BM_PhraseFileList, kind, long_names, titles) \
      ->ArgName("files")                                         \
      ->Arg(10)                                                  \
      ->Arg(30)                                                  \
      ->Arg(100)                                                 \
      ->Arg(300)                                                 \
      ->Arg(1000)                                                \
      ->Unit(benchmark::kMillisecond)                            \
      ->Complexity(benchmark::oN)
PHRASE_FILE_LIST(short_names_titled, false, true);
PHRASE_FILE_LIST(short_names_untitled, false, false);
PHRASE_FILE_LIST(long_names_titled, true, true);
PHRASE_FILE_LIST(long_names_untitled, true, false);

}  // namespace
