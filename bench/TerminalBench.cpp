// The terminal frontend's figures beside those of its peer, GNU Typist, and
// of the harness's own floor (cat on a raw terminal), all measured in one
// run as a person's terminal meets them: each program runs on an 80 by 25
// pseudo-terminal that this program drives and reads. Printed: start-up to
// the complete first frame (Palimex's clock included), idle processor use
// in the menu and in the typing screen (the programs idle side by side over
// the same seconds, beside the floor of a program that shows a clock), the
// time from a typed letter to its echo over 138 letters, how late the clock
// is drawn after its second, and peak memory (of --version alone, idle in
// the first screen, and after the typing); each figure also as a ratio to
// GNU Typist's.
//
//   palimex-terminal-bench PATH/TO/palimex [idle seconds, 10 by default]
//
// GNU Typist is Debian's gtypist, looked for on PATH; without it its column
// stays empty.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "PseudoTerminal.h"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::MsSince;
using bench::PseudoTerminal;

constexpr const char* kPhrase = "Portez ce vieux whisky au juge blond qui fume.";
constexpr int kPhrases = 3;  // 138 letters

struct Figures {
  double StartUpMs = -1;
  double IdleMenu = -1;  // % of one core
  double IdleTyping = -1;
  std::vector<double> EchoMs;
  std::vector<double> LetterBytes;  // all that a typed letter makes the program write
  std::vector<double> ClockLateMs;
  std::vector<double> TickBytes;
  long VersionKb = -1;  // peak memory of --version alone
  long MenuKb = -1;     // peak memory once idle in the first screen
  long PeakKb = -1;     // peak memory at the end, after the typing
};

struct Subject {
  std::string Name;
  std::unique_ptr<PseudoTerminal> Pty;
  Figures Got;
  bool HasClock = false;
};

// The programs' files: Palimex's phrase file and configuration (run once,
// so that it starts on its main menu), GNU Typist's lesson of the same
// phrase.
void PrepareDirectory(const std::string& palimex, const fs::path& dir) {
  {
    std::ofstream phrases(dir / "PROVERBE.PLX");
    phrases << "@Banc d'essai\r\n";
    for (int i = 0; i < 10; ++i) phrases << kPhrase << "\r\n";
  }
  {
    std::ofstream lesson(dir / "bench.typ");
    lesson << "G:MENU\n*:MENU\nM: \"Banc d'essai\"\n :DRILL \"Exercice\"\n :END \"Quitter\"\n"
           << "*:DRILL\nB:Banc d'essai\nD:" << kPhrase << "\n";
    for (int i = 1; i < kPhrases; ++i) lesson << " :" << kPhrase << "\n";
    lesson << "G:MENU\n*:END\nX:\n";
  }
  bench::RunOnceToMenu(palimex, dir);
}

// Starts the program and reads until its first frame is complete; `poke`
// is written at once (what cat shows as its first frame).
std::unique_ptr<PseudoTerminal> Start(const std::vector<std::string>& argv, const fs::path& dir,
                                      bool raw,
                                      const std::function<bool(const std::string&)>& complete,
                                      std::string_view poke, double& startup_ms) {
  const auto start = Clock::now();
  auto pty = std::make_unique<PseudoTerminal>(argv, dir, raw);
  if (!pty->Started()) return nullptr;
  if (!poke.empty()) pty->Write(poke);
  std::string all;
  while (!complete(all) && MsSince(start) < 5000) all += pty->Read(10);
  if (!complete(all)) return nullptr;
  startup_ms = MsSince(start);
  pty->Drain(300);
  return pty;
}

bool ShowsClock(const std::string& output) {
  static const std::regex kClock("[0-9]:[0-9][0-9]:[0-9][0-9]");
  return output.find("surbrillance.") != std::string::npos && std::regex_search(output, kClock);
}

double NsIntoSecondNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<double>(now.tv_nsec);
}

// All the programs idle over the same `seconds`, the floor measured beside
// them; what the programs with a clock write then is its ticks, whose
// lateness after the second is noted.
double IdleSideBySide(std::vector<Subject*>& subjects, pid_t floor_pid, int seconds,
                      double Figures::*idle) {
  const double floor_before = bench::CpuNs(floor_pid);
  std::vector<double> cpu_before;
  for (const Subject* s : subjects) cpu_before.push_back(bench::CpuNs(s->Pty->Pid()));
  const auto start = Clock::now();
  std::vector<Clock::time_point> last_output(subjects.size(), start);
  while (MsSince(start) < seconds * 1000.0) {
    std::vector<pollfd> fds;
    for (const Subject* s : subjects) fds.push_back({s->Pty->Fd(), POLLIN, 0});
    if (poll(fds.data(), fds.size(), 50) <= 0) continue;
    const double ns_into_second = NsIntoSecondNow();
    for (std::size_t i = 0; i < subjects.size(); ++i) {
      if ((fds[i].revents & POLLIN) == 0) continue;
      Figures& got = subjects[i]->Got;
      // A tick starts with the first bytes after a quiet moment.
      if (subjects[i]->HasClock && MsSince(last_output[i]) > 100) {
        got.ClockLateMs.push_back(ns_into_second / 1e6);
        got.TickBytes.push_back(0);
      }
      const std::size_t bytes = subjects[i]->Pty->Read(0).size();
      if (subjects[i]->HasClock && !got.TickBytes.empty())
        got.TickBytes.back() += static_cast<double>(bytes);
      last_output[i] = Clock::now();
    }
  }
  const double wall_ns = MsSince(start) * 1e6;
  for (std::size_t i = 0; i < subjects.size(); ++i) {
    subjects[i]->Got.*idle =
        100.0 * (bench::CpuNs(subjects[i]->Pty->Pid()) - cpu_before[i]) / wall_ns;
  }
  return 100.0 * (bench::CpuNs(floor_pid) - floor_before) / wall_ns;
}

// Each letter of the phrase typed into each program in turn: from the key
// written to the first bytes of its answer.
void Echoes(std::vector<Subject*>& subjects, Subject* typist) {
  const std::string_view phrase(kPhrase);
  for (int line = 0; line < kPhrases; ++line) {
    for (const char letter : phrase) {
      for (Subject* s : subjects) {
        s->Pty->Drain(0);
        const auto sent = Clock::now();
        s->Pty->Write(std::string(1, letter));
        std::string answer = s->Pty->Read(1000);
        if (answer.empty()) continue;
        s->Got.EchoMs.push_back(MsSince(sent));
        for (std::string more; !(more = s->Pty->Read(10)).empty();) answer += more;
        s->Got.LetterBytes.push_back(static_cast<double>(answer.size()));
      }
    }
    // GNU Typist's drill takes Enter at the end of each line.
    if (typist != nullptr) {
      typist->Pty->Write("\r");
      typist->Pty->Drain(50);
    }
  }
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

void PrintRow(const char* what, const char* unit, const std::vector<Subject*>& subjects,
              Subject* typist, const std::function<double(const Figures&)>& figure) {
  std::printf("%-42s", what);
  for (const Subject* s : subjects) {
    const double value = figure(s->Got);
    if (value < 0) {
      std::printf("%14s", "-");
    } else {
      std::printf("%11.3f %-2s", value, unit);
    }
  }
  const double peer = typist != nullptr ? figure(typist->Got) : -1;
  const double own = figure(subjects.front()->Got);
  if (peer > 0 && own >= 0) {
    std::printf("%12.2f\n", own / peer);
  } else {
    std::printf("%12s\n", "-");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PATH/TO/palimex [idle seconds]\n", argv[0]);
    return 2;
  }
  const std::string palimex = fs::absolute(argv[1]).string();
  const int idle_s = argc > 2 ? std::atoi(argv[2]) : 10;
  const std::string floor_program =
      (fs::absolute(argv[0]).parent_path() / "palimex-idle-floor").string();
  // The floor runs beside the programs and is measured as they are.
  PseudoTerminal floor_process({floor_program}, fs::temp_directory_path(), false);
  char dir_template[] = "/tmp/palimex-bench-XXXXXX";
  const fs::path dir = mkdtemp(dir_template);
  setenv("HOME", dir.c_str(), 1);  // GNU Typist keeps its best times there
  PrepareDirectory(palimex, dir);

  Subject own{"Palimex", nullptr, {}, true};
  Subject typist{"GNU Typist", nullptr, {}, false};
  Subject floor{"floor (cat)", nullptr, {}, false};
  own.Pty = Start({palimex}, dir, false, ShowsClock, {}, own.Got.StartUpMs);
  typist.Pty = Start(
      {"gtypist", "bench.typ"}, dir, false,
      [](const std::string& out) { return out.find("ESCAPE to go bac") != std::string::npos; }, {},
      typist.Got.StartUpMs);
  floor.Pty = Start(
      {"cat"}, dir, true, [](const std::string& out) { return out.find('x') != std::string::npos; },
      "x", floor.Got.StartUpMs);
  if (!own.Pty || !floor.Pty) {
    std::fprintf(stderr, "palimex or cat did not start\n");
    return 1;
  }
  std::vector<Subject*> subjects{&own};
  if (typist.Pty) {
    subjects.push_back(&typist);
  } else {
    std::printf("gtypist did not start: its column stays empty\n");
  }
  subjects.push_back(&floor);
  Subject* const peer = typist.Pty ? &typist : nullptr;

  const double floor_menu =
      IdleSideBySide(subjects, floor_process.Pid(), idle_s, &Figures::IdleMenu);
  for (Subject* s : subjects) s->Got.MenuKb = bench::PeakKbNow(s->Pty->Pid());
  own.Got.VersionKb = bench::RunPeakKb({palimex, "--version"});
  typist.Got.VersionKb = bench::RunPeakKb({"gtypist", "--version"});
  floor.Got.VersionKb = bench::RunPeakKb({"cat", "--version"});
  own.Pty->Write("f");
  own.Pty->ReadUntil("Avant de commencer", 3000);
  own.Pty->Drain(100);
  own.Pty->Write("\r");
  own.Pty->ReadUntil("Recopiez", 3000);
  if (peer) {
    peer->Pty->Write("\r");
    peer->Pty->ReadUntil("Portez", 3000);
  }
  for (Subject* s : subjects) s->Pty->Drain(100);
  const double floor_typing =
      IdleSideBySide(subjects, floor_process.Pid(), idle_s, &Figures::IdleTyping);
  Echoes(subjects, peer);
  for (Subject* s : subjects) s->Got.PeakKb = s->Pty->EndAndPeakKb();
  fs::remove_all(dir);

  std::printf("%-42s", "");
  for (const Subject* s : subjects) std::printf("%14s", s->Name.c_str());
  std::printf("%12s\n", peer ? "ratio" : "");
  PrintRow("start-up to the complete first frame", "ms", subjects, peer,
           [](const Figures& f) { return f.StartUpMs; });
  PrintRow("idle processor, main menu", "%", subjects, peer,
           [](const Figures& f) { return f.IdleMenu; });
  PrintRow("idle processor, typing screen", "%", subjects, peer,
           [](const Figures& f) { return f.IdleTyping; });
  PrintRow("typed letter to its echo, median", "ms", subjects, peer,
           [](const Figures& f) { return Percentile(f.EchoMs, 0.5); });
  PrintRow("typed letter to its echo, 95th pct", "ms", subjects, peer,
           [](const Figures& f) { return Percentile(f.EchoMs, 0.95); });
  PrintRow("typed letter to its echo, max", "ms", subjects, peer,
           [](const Figures& f) { return Percentile(f.EchoMs, 1.0); });
  PrintRow("bytes written for a typed letter, median", "", subjects, peer,
           [](const Figures& f) { return Percentile(f.LetterBytes, 0.5); });
  PrintRow("bytes written for a typed letter, max", "", subjects, peer,
           [](const Figures& f) { return Percentile(f.LetterBytes, 1.0); });
  PrintRow("clock drawn after its second, median", "ms", subjects, peer,
           [](const Figures& f) { return Percentile(f.ClockLateMs, 0.5); });
  PrintRow("clock drawn after its second, max", "ms", subjects, peer,
           [](const Figures& f) { return Percentile(f.ClockLateMs, 1.0); });
  PrintRow("bytes written for a tick of the clock, max", "", subjects, peer,
           [](const Figures& f) { return Percentile(f.TickBytes, 1.0); });
  const auto megabytes = [](long kb) { return kb < 0 ? -1.0 : static_cast<double>(kb) / 1024.0; };
  PrintRow("peak memory, --version alone", "MB", subjects, peer,
           [&](const Figures& f) { return megabytes(f.VersionKb); });
  PrintRow("peak memory, idle in the first screen", "MB", subjects, peer,
           [&](const Figures& f) { return megabytes(f.MenuKb); });
  PrintRow("peak memory, after the typing", "MB", subjects, peer,
           [&](const Figures& f) { return megabytes(f.PeakKb); });
  std::printf(
      "echoes timed: %zu letters each; clock ticks timed: %zu; idle over %d s in each screen\n",
      own.Got.EchoMs.size(), own.Got.ClockLateMs.size(), idle_s);
  std::printf(
      "floor of this machine for a program that shows a clock (a wake at each second): "
      "%.4f %% in the menu's seconds, %.4f %% in the typing screen's (measured from outside, as "
      "the programs are)\n",
      floor_menu, floor_typing);
  std::fflush(stdout);
  return 0;
}
