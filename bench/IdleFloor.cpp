// palimex-idle-floor: a process that does nothing but wake at each second
// of the clock, waiting on a descriptor that never becomes ready, as an idle
// program that shows the time must at least do. It runs until it is ended;
// the terminal benchmark measures its processor use from outside, over the
// same seconds and in the same way as the programs beside it, so that its
// figure is the floor of the machine it runs on (what a timed wake costs in
// its kernel).
#include <sys/epoll.h>
#include <unistd.h>

#include <ctime>

namespace {

int MsToNextSecond() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<int>((1'000'000'000 - now.tv_nsec + 999'999) / 1'000'000);
}

}  // namespace

int main() {
  int never_ready[2];
  if (pipe(never_ready) != 0) return 1;
  const int watch = epoll_create1(EPOLL_CLOEXEC);
  epoll_event watched{};
  watched.events = EPOLLIN;
  watched.data.fd = never_ready[0];
  epoll_ctl(watch, EPOLL_CTL_ADD, never_ready[0], &watched);
  for (;;) {
    epoll_event ready{};
    epoll_wait(watch, &ready, 1, MsToNextSecond());
  }
}
