// A whole school on one server: N terminal sessions of Palimex at once, each
// on a pseudo-terminal of its own, all in one class folder (as the
// classroom's PCs share one), each driven by a simulated pupil who types the
// phrase at 3 to 6 keys a second with a wrong key now and then. After the
// typing the pupils leave the training as their counted time passes five
// minutes (a grade needs five), all at once, and each records a grade. For
// each N: the echo of the typed letters (median, 95th percentile, max over
// all sessions), the sessions' total processor use while typing and over
// the whole run, their total memory (PSS from /proc/PID/smaps_rollup, so
// that the pages they share count once), and the grades found in the
// results file against those expected. GNU Typist is then run under the
// same load of typing (its drills record no grade), each figure beside it.
//
//   palimex-school-bench PATH/TO/palimex [N...] [--typing SECONDS] [--graded-after SECONDS]
//
// By default N = 30 100 300, 60 s of typing, the grade asked for after 305 s.
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PseudoTerminal.h"

namespace {

namespace fs = std::filesystem;
using bench::Clock;
using bench::MsSince;

constexpr std::string_view kPhrase = "Portez ce vieux whisky au juge blond qui fume.";
constexpr double kWrongKeyShare = 0.04;
// The wrong key's two tones last 300 ms, and keys typed meanwhile are dropped.
constexpr double kAfterWrongKeyMs = 400;
constexpr std::size_t kRecordSize = 38;

enum class Stage { Starting, Instructions, Typing, Waiting, Ending, Identity, Done };

struct Pupil {
  std::unique_ptr<bench::PseudoTerminal> Pty;
  Stage At = Stage::Starting;
  std::string Seen;  // what the screen got since the stage began
  std::mt19937 Random;
  Clock::time_point TypingSince;
  Clock::time_point NextKey;
  Clock::time_point Sent;
  bool InFlight = false;
  bool Wrong = false;
  std::size_t Position = 0;
  bool Ended = false;  // the program is gone: its terminal hung up
};

struct Figures {
  std::vector<double> EchoMs;
  double TypingCpuPercent = -1;  // of one core, all sessions together
  double WholeCpuPercent = -1;
  double PssMb = -1;
  long Grades = -1;
};

struct Program {
  const char* Name;
  std::vector<std::string> Argv;
  const char* Ready;        // the first screen is up
  std::string Start;        // keys from there to the typing
  const char* TypingShown;  // the typing has begun
  bool Records;             // records a grade in PALIMEX.RES
  bool EnterAtLineEnd;      // a drill of lines
};

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

double PssKb(pid_t pid) {
  std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
  for (std::string line; std::getline(rollup, line);) {
    if (line.starts_with("Pss:")) return std::atof(line.c_str() + 4);
  }
  return 0;
}

double TotalCpuNs(const std::vector<Pupil>& pupils) {
  double ns = 0;
  for (const Pupil& pupil : pupils) ns += bench::CpuNs(pupil.Pty->Pid());
  return ns;
}

// The terminals of the sessions still running.
void Watch(const std::vector<Pupil>& pupils, std::vector<pollfd>& fds) {
  for (std::size_t i = 0; i < pupils.size(); ++i)
    fds[i] = {pupils[i].Ended ? -1 : pupils[i].Pty->Fd(), POLLIN, 0};
}

void Keep(Pupil& pupil, const std::string& bytes) {
  pupil.Seen += bytes;
  constexpr std::size_t kKept = 16384;
  if (pupil.Seen.size() > kKept) pupil.Seen.erase(0, pupil.Seen.size() - kKept);
}

void Enter(Pupil& pupil, Stage stage) {
  pupil.At = stage;
  pupil.Seen.clear();
}

void TypeNextKey(Pupil& pupil, const Program& program) {
  std::uniform_real_distribution<double> chance(0, 1);
  std::uniform_real_distribution<double> gap_ms(1000.0 / 6, 1000.0 / 3);
  const char awaited = kPhrase[pupil.Position % kPhrase.size()];
  pupil.Wrong = chance(pupil.Random) < kWrongKeyShare;
  std::string key(1, pupil.Wrong ? (awaited == 'x' ? 'y' : 'x') : awaited);
  ++pupil.Position;
  if (program.EnterAtLineEnd && pupil.Position % kPhrase.size() == 0) key += '\r';
  pupil.Sent = Clock::now();
  pupil.InFlight = true;
  pupil.Pty->Write(key);
  const double wait_ms = gap_ms(pupil.Random) + (pupil.Wrong ? kAfterWrongKeyMs : 0);
  pupil.NextKey = pupil.Sent + std::chrono::microseconds(static_cast<long>(wait_ms * 1000));
}

// One school of `count` sessions of `program` in `dir`, to its end.
Figures RunSchool(const Program& program, int count, const fs::path& dir, double typing_s,
                  double graded_after_s) {
  Figures got;
  std::vector<Pupil> pupils(static_cast<std::size_t>(count));
  for (std::size_t i = 0; i < pupils.size(); ++i) {
    pupils[i].Pty = std::make_unique<bench::PseudoTerminal>(program.Argv, dir, false);
    pupils[i].Random.seed(static_cast<unsigned>(i + 1));
  }
  const auto start = Clock::now();
  const double cpu_at_start = TotalCpuNs(pupils);
  Clock::time_point all_typing{};
  Clock::time_point first_stopped{};
  double cpu_typing_start = 0;
  bool sampled = false;
  std::vector<pollfd> fds(pupils.size());
  const auto limit_ms = (graded_after_s + typing_s + 120) * 1000;
  while (MsSince(start) < limit_ms) {
    Watch(pupils, fds);
    poll(fds.data(), fds.size(), 5);
    const auto now = Clock::now();
    for (std::size_t i = 0; i < pupils.size(); ++i) {
      Pupil& pupil = pupils[i];
      if ((fds[i].revents & (POLLHUP | POLLERR)) != 0) pupil.Ended = true;
      if ((fds[i].revents & POLLIN) != 0) {
        const std::string bytes = pupil.Pty->Read(0);
        if (pupil.InFlight && !bytes.empty()) {
          // A wrong key's echo comes after its tones, by design.
          if (!pupil.Wrong)
            got.EchoMs.push_back(
                std::chrono::duration<double, std::milli>(now - pupil.Sent).count());
          pupil.InFlight = false;
        }
        Keep(pupil, bytes);
      }
      switch (pupil.At) {
        case Stage::Starting:
          if (pupil.Seen.find(program.Ready) == std::string::npos) break;
          Enter(pupil, Stage::Instructions);
          pupil.Pty->Write(program.Start.substr(0, 1));
          break;
        case Stage::Instructions:
          if (pupil.Seen.find(program.TypingShown) == std::string::npos) {
            // Palimex's instructions box, then its Enter.
            if (program.Start.size() > 1 &&
                pupil.Seen.find("Avant de commencer") != std::string::npos) {
              pupil.Pty->Write(program.Start.substr(1));
              pupil.Seen.clear();
            }
            break;
          }
          Enter(pupil, Stage::Typing);
          pupil.TypingSince = now;
          pupil.NextKey = now + std::chrono::milliseconds(500);
          break;
        case Stage::Typing:
          if (std::chrono::duration<double>(now - pupil.TypingSince).count() >= typing_s) {
            if (first_stopped == Clock::time_point{}) first_stopped = now;
            Enter(pupil, Stage::Waiting);
          } else if (now >= pupil.NextKey && !pupil.InFlight) {
            TypeNextKey(pupil, program);
          }
          break;
        case Stage::Waiting:
        case Stage::Ending:
        case Stage::Identity:
        case Stage::Done: break;
      }
    }
    const bool everyone_typing = std::all_of(pupils.begin(), pupils.end(), [](const Pupil& p) {
      return p.At == Stage::Typing || p.At == Stage::Waiting;
    });
    if (everyone_typing && all_typing == Clock::time_point{}) {
      all_typing = Clock::now();
      cpu_typing_start = TotalCpuNs(pupils);
    }
    // Halfway through the time that all type together, the memory.
    if (!sampled && all_typing != Clock::time_point{} && MsSince(all_typing) > typing_s * 500) {
      sampled = true;
      double kb = 0;
      for (const Pupil& pupil : pupils) kb += PssKb(pupil.Pty->Pid());
      got.PssMb = kb / 1024;
    }
    const bool everyone_waiting = std::all_of(pupils.begin(), pupils.end(), [](const Pupil& p) {
      return p.At == Stage::Waiting || p.Ended;
    });
    if (everyone_waiting) break;
  }
  if (all_typing != Clock::time_point{} && first_stopped > all_typing) {
    const double wall_ns =
        std::chrono::duration<double, std::nano>(first_stopped - all_typing).count();
    // The processor time up to the last pupil's stop: close enough, as
    // the typing ends within the seconds the pupils took to start.
    got.TypingCpuPercent = 100.0 * (TotalCpuNs(pupils) - cpu_typing_start) / wall_ns;
  }
  if (program.Records) {
    // All together, once every pupil's counted time has passed the grade's.
    Clock::time_point latest{};
    for (const Pupil& pupil : pupils) latest = std::max(latest, pupil.TypingSince);
    while (std::chrono::duration<double>(Clock::now() - latest).count() < graded_after_s) {
      for (Pupil& pupil : pupils) Keep(pupil, pupil.Pty->Read(0));
      usleep(50'000);
    }
    for (Pupil& pupil : pupils) {
      Enter(pupil, Stage::Ending);
      pupil.Pty->Write("\x1b");
    }
    const auto ending = Clock::now();
    while (MsSince(ending) < 60'000 &&
           !std::all_of(pupils.begin(), pupils.end(),
                        [](const Pupil& p) { return p.At == Stage::Done; })) {
      Watch(pupils, fds);
      poll(fds.data(), fds.size(), 10);
      for (std::size_t i = 0; i < pupils.size(); ++i) {
        Pupil& pupil = pupils[i];
        if ((fds[i].revents & (POLLHUP | POLLERR)) != 0) pupil.Ended = true;
        if ((fds[i].revents & POLLIN) != 0) Keep(pupil, pupil.Pty->Read(0));
        if (pupil.At == Stage::Ending && pupil.Seen.find("Votre note est") != std::string::npos) {
          Enter(pupil, Stage::Identity);
          pupil.Pty->Write("ELEVE" + std::to_string(i + 1) + "\rEssai\r3A\r");
        } else if (pupil.At == Stage::Identity &&
                   pupil.Seen.find("surbrillance") != std::string::npos) {
          Enter(pupil, Stage::Done);
        }
      }
    }
    std::error_code error;
    const auto bytes = fs::file_size(dir / "PALIMEX.RES", error);
    got.Grades = error ? 0 : static_cast<long>(bytes / kRecordSize);
  }
  got.WholeCpuPercent = 100.0 * (TotalCpuNs(pupils) - cpu_at_start) / (MsSince(start) * 1e6);
  return got;
}

void PrepareFolder(const std::string& palimex, const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    std::ofstream phrases(dir / "PROVERBE.PLX", std::ios::binary);
    phrases << "@Banc d'essai\r\n";
    for (int i = 0; i < 10; ++i) phrases << kPhrase << "\r\n";
  }
  {
    std::ofstream lesson(dir / "bench.typ");
    lesson << "G:MENU\n*:MENU\nM: \"Banc d'essai\"\n :DRILL \"Exercice\"\n :END \"Quitter\"\n"
           << "*:DRILL\nB:Banc d'essai\nD:" << kPhrase << "\n";
    for (int i = 1; i < 8; ++i) lesson << " :" << kPhrase << "\n";
    lesson << "G:MENU\n*:END\nX:\n";
  }
  bench::RunOnceToMenu(palimex, dir);
}

void PrintRow(const char* what, const char* unit, double own, double peer) {
  std::printf("  %-40s %11.3f %-3s", what, own, unit);
  if (peer >= 0) {
    std::printf("%11.3f %-3s", peer, unit);
  } else {
    std::printf("%15s", "-");
  }
  if (peer > 0) {
    std::printf("%8.2f\n", own / peer);
  } else {
    std::printf("%8s\n", "-");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: %s PATH/TO/palimex [N...] [--typing SECONDS] [--graded-after SECONDS]\n",
                 argv[0]);
    return 2;
  }
  const std::string palimex = fs::absolute(argv[1]).string();
  std::vector<int> counts;
  double typing_s = 60;
  double graded_after_s = 305;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--typing" && i + 1 < argc) {
      typing_s = std::atof(argv[++i]);
    } else if (arg == "--graded-after" && i + 1 < argc) {
      graded_after_s = std::atof(argv[++i]);
    } else {
      counts.push_back(std::atoi(arg.c_str()));
    }
  }
  if (counts.empty()) counts = {30, 100, 300};
  // Each session holds a pseudo-terminal and a few descriptors.
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  char dir_template[] = "/tmp/palimex-school-XXXXXX";
  const fs::path root = mkdtemp(dir_template);
  const fs::path dir = root / "classe";
  setenv("HOME", root.c_str(), 1);  // GNU Typist keeps its best times there
  const Program own{"Palimex", {palimex}, "surbrillance", "f\r", "Recopiez", true, false};
  const Program typist{
      "GNU Typist", {"gtypist", "bench.typ"}, "ESCAPE to go bac", "\r", "Portez", false, true};
  const bool has_typist = std::system("command -v gtypist >/dev/null 2>&1") == 0;

  for (const int count : counts) {
    PrepareFolder(palimex, dir);
    const Figures ours = RunSchool(own, count, dir, typing_s, graded_after_s);
    Figures peer;
    if (has_typist) peer = RunSchool(typist, count, dir, typing_s, graded_after_s);
    std::printf("N = %d sessions, %.0f s of typing, the grade asked for after %.0f s%s\n", count,
                typing_s, graded_after_s,
                has_typist ? "" : " (no gtypist here: its column stays empty)");
    std::printf("  %-40s %15s%15s%8s\n", "", "Palimex", "GNU Typist", "ratio");
    PrintRow("typed letter to its echo, median", "ms", Percentile(ours.EchoMs, 0.5),
             Percentile(peer.EchoMs, 0.5));
    PrintRow("typed letter to its echo, 95th pct", "ms", Percentile(ours.EchoMs, 0.95),
             Percentile(peer.EchoMs, 0.95));
    PrintRow("typed letter to its echo, max", "ms", Percentile(ours.EchoMs, 1.0),
             Percentile(peer.EchoMs, 1.0));
    PrintRow("letters timed", "", static_cast<double>(ours.EchoMs.size()),
             static_cast<double>(peer.EchoMs.size()));
    PrintRow("processor while all type, % of a core", "%", ours.TypingCpuPercent,
             peer.TypingCpuPercent);
    PrintRow("processor over the whole run", "%", ours.WholeCpuPercent, peer.WholeCpuPercent);
    PrintRow("memory of all sessions (PSS)", "MB", ours.PssMb, peer.PssMb);
    std::printf("  grades recorded: %ld of %d expected\n", ours.Grades, count);
    std::fflush(stdout);
  }
  fs::remove_all(root);
  return 0;
}
