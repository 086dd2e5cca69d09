// From the key that starts a training to its first box on the screen, on
// phrase files of 1,000 to 1,000,000 lines, beside the floor of that answer:
// the reading of the file itself, timed in this process on the same file.
// The program runs on an 80 by 25 pseudo-terminal as a pupil's terminal
// meets it; what it adds to the reading is drawing the screen and writing
// one frame, the same for every file, and nothing may wait for the clock.
//
//   palimex-training-start-bench PATH/TO/palimex [tries, 5 by default]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HeadlessRig.h"
#include "PseudoTerminal.h"
#include "exercise/PhraseFile.h"
#include "exercise/Training.h"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::MsSince;

constexpr const char* kBoxTitle = "Avant de commencer";

void WritePhraseFile(const fs::path& file, int lines) {
  std::ofstream out(file, std::ios::binary);
  out << "@Banc d'essai\r\n";
  for (int line = 0; line < lines; ++line) {
    out << "Phrase " << line << " : portez ce vieux whisky au juge blond qui fume.\r\n";
  }
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The key "f" in the main menu to the last byte of the frame that shows the
// instructions' box.
double KeyToBoxMs(const std::string& palimex, const fs::path& dir) {
  bench::PseudoTerminal pty({palimex}, dir, false);
  pty.ReadUntil("surbrillance", 5000);
  pty.Drain(300);
  const auto sent = Clock::now();
  pty.Write("f");
  std::string all;
  while (all.find(kBoxTitle) == std::string::npos && MsSince(sent) < 30'000) all += pty.Read(10);
  double last_byte_ms = MsSince(sent);
  // The rest of the frame comes in the reads right after.
  while (!pty.Read(5).empty()) last_byte_ms = MsSince(sent);
  pty.EndAndPeakKb();
  return all.find(kBoxTitle) == std::string::npos ? -1 : last_byte_ms;
}

// The work of that answer, in this process: the file read into the list
// that a training draws from.
double ReadingMs(int lines) {
  bench::HeadlessRig rig;
  WritePhraseFile(bench::HeadlessRig::Dir() / "PROVERBE.PLX", lines);
  const auto start = Clock::now();
  const auto list = exercise::LoadPhraseFile(rig.Tk(), platform::CountedString<12>("PROVERBE.PLX"));
  const double ms = MsSince(start);
  return list ? ms : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PATH/TO/palimex [tries]\n", argv[0]);
    return 2;
  }
  const std::string palimex = fs::absolute(argv[1]).string();
  const int tries = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  char dir_template[] = "/tmp/palimex-start-bench-XXXXXX";
  const fs::path dir = mkdtemp(dir_template);
  bench::RunOnceToMenu(palimex, dir);

  std::printf("%10s %16s %16s %8s %18s %14s\n", "lines", "key to box", "reading alone", "ratio",
              "box minus reading", "per line");
  for (const int lines : {1'000, 10'000, 100'000, 1'000'000}) {
    WritePhraseFile(dir / "PROVERBE.PLX", lines);
    std::vector<double> answer;
    std::vector<double> work;
    for (int i = 0; i < tries; ++i) {
      answer.push_back(KeyToBoxMs(palimex, dir));
      work.push_back(ReadingMs(lines));
    }
    const double answer_ms = Median(answer);
    const double work_ms = Median(work);
    std::printf("%10d %13.2f ms %13.2f ms %8.2f %15.2f ms %11.3f us\n", lines, answer_ms, work_ms,
                answer_ms / work_ms, answer_ms - work_ms, 1000.0 * answer_ms / lines);
    std::fflush(stdout);
  }
  std::printf(
      "medians of %d tries each; the answer's cost is linear when 'per line' falls toward a "
      "constant and "
      "'box minus reading' stays the same\n",
      tries);
  fs::remove_all(dir);
  return 0;
}
