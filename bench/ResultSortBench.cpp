// The teacher's list at its largest: 65,535 records read from the results
// file and sorted must take at most 300 ms, whatever order the file holds
// them in; exported by palimex-resultats, read, sorted and written as CSV
// or JSON, at most 1 s. The exchange sort's cost depends on the order:
// besides the easy ones, the file holds the keys dealt out like cards into
// 256 piles (a saw-tooth), the worst of the orders tried for this gap
// sequence.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessRig.h"
#include "results/ResultRecord.h"
#include "results/ResultsExport.h"
#include "results/ResultsFile.h"
#include "teacher/ResultsBoxes.h"

namespace {

constexpr std::uint32_t kRecords = 65'535;

// The key rank of each record, in file order.
std::vector<std::uint32_t> Ranks(int order) {
  std::vector<std::uint32_t> ranks(kRecords);
  std::iota(ranks.begin(), ranks.end(), 0u);
  switch (order) {
    case 0: break;  // already sorted
    case 1: std::reverse(ranks.begin(), ranks.end()); break;
    case 2: std::shuffle(ranks.begin(), ranks.end(), std::mt19937(2024)); break;
    case 3: std::fill(ranks.begin(), ranks.end(), 0u); break;  // one class, one name
    case 4: {
      constexpr std::uint32_t kPiles = 256;
      const std::uint32_t per_pile = (kRecords + kPiles - 1) / kPiles;
      for (std::uint32_t i = 0; i < kRecords; ++i) ranks[i] = i % kPiles * per_pile + i / kPiles;
      break;
    }
  }
  return ranks;
}

// A record whose key grows with `rank`: classes 3A to 9A, names that differ
// in their last characters only, as far as keys of a real class go.
std::string Record(std::uint32_t rank) {
  char name[33];
  std::snprintf(name, sizeof name, "DUPONT-MARTIN Marie-%05u", rank % 10'000);
  results::ResultRecord record;
  record.Name = std::string_view(name);
  record.ClassName = std::string{static_cast<char>('3' + rank / 10'000), 'A'};
  record.ResultCode = static_cast<std::uint8_t>(rank % 42);
  const results::RecordBytes bytes = results::EncodeRecord(record);
  return std::string(bytes.data(), bytes.size());
}

class Rig : public bench::HeadlessRig {
 public:
  explicit Rig(int order) {
    std::ofstream file(File(), std::ios::binary);
    for (const std::uint32_t rank : Ranks(order)) file << Record(rank);
  }
  static std::filesystem::path File() { return Dir() / "PALIMEX.RES"; }
};

void BM_LoadAndSortResults(benchmark::State& state) {
  Rig rig(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const std::optional<results::ResultList> list = teacher::LoadResults(rig.Tk());
    if (!list) state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_LoadAndSortResults)
    ->ArgName("order")  // 0 sorted, 1 reversed, 2 random, 3 all equal, 4 saw-tooth of 256
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond);

void BM_ExportResults(benchmark::State& state) {
  Rig rig(static_cast<int>(state.range(0)));
  const auto format =
      state.range(1) == 0 ? results::ExportFormat::Csv : results::ExportFormat::Json;
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    if (results::ExportResults(rig.File(), format, out, err) != results::kCommandDone) {
      state.SkipWithError("not exported");
    }
    benchmark::DoNotOptimize(out.str().data());
  }
}
BENCHMARK(BM_ExportResults)
    ->ArgNames({"order", "json"})  // orders as above; 0 CSV, 1 JSON
    ->ArgsProduct({{2, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
