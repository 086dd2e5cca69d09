// palimex-idle-floor SECONDS: the processor use, in % of one core, of a
// process that does nothing but wake at each second of the clock, waiting
// on a descriptor that never becomes ready, as an idle program that shows
// the time must at least do. Its figure is the floor of the machine it runs
// on (what a timed wake costs in its kernel), printed so that the program's
// own idle figure, measured beside it, can be read against it.
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace {

double OwnCpuNs() {
  std::ifstream schedstat("/proc/self/schedstat");
  double ns = 0;
  schedstat >> ns;
  return ns;
}

int MsToNextSecond() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<int>((1'000'000'000 - now.tv_nsec + 999'999) / 1'000'000);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  int never_ready[2];
  if (pipe(never_ready) != 0) return 1;
  const int watch = epoll_create1(EPOLL_CLOEXEC);
  epoll_event watched{};
  watched.events = EPOLLIN;
  watched.data.fd = never_ready[0];
  epoll_ctl(watch, EPOLL_CTL_ADD, never_ready[0], &watched);

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const double cpu_before = OwnCpuNs();
  const auto end = start + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    epoll_event ready{};
    epoll_wait(watch, &ready, 1, std::min(MsToNextSecond(), static_cast<int>(left) + 1));
  }
  const double wall_ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
  std::printf("%.3f\n", 100.0 * (OwnCpuNs() - cpu_before) / wall_ns);
  return 0;
}
