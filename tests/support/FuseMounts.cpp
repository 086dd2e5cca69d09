/*
 * Mounts a folder a second time through bindfs, so tests can work on a real FUSE file system.
 * FuseUnavailable is the check to make first: it makes a trial mount and gives the reason when
 * that fails. BindfsMount then holds one mount for its lifetime, on a fresh mount point that it
 * removes at the end. Both go through the same Mount and Unmount helpers, which call the system's
 * tools.
 */
#include "support/FuseMounts.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "support/Commands.h"
#include "support/Scenario.h"

namespace palimex::testing {

namespace {

namespace fs = std::filesystem;

// Looks in fixed folders because commands are started by path, without a PATH search.
std::optional<fs::path> Program(const char* name) {
  for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"}) {
    const fs::path path = fs::path(dir) / name;
    if (::access(path.c_str(), X_OK) == 0) return path;
  }
  return std::nullopt;
}

// Whether `path` is a mount point now, as the kernel lists them.
bool IsMountPoint(const fs::path& path) {
  std::ifstream mounts("/proc/self/mounts");
  std::string device;
  std::string point;
  std::string rest;
  // Each line starts with the device and the mount point; getline takes the remaining fields so
  // that the next turn starts on a new line.
  while (mounts >> device >> point && std::getline(mounts, rest)) {
    if (point == path.string()) return true;
  }
  return false;
}

// Mounts `source` at `point`; what bindfs said when it could not.
std::string Mount(const fs::path& source, const fs::path& point, LockForwarding forwarding,
                  bool& mounted) {
  // The result is `mounted`, not the returned text, which is never empty: after a success without
  // messages it reads "bindfs exited with 0".
  mounted = false;
  const auto bindfs = Program("bindfs");
  if (!bindfs) return "bindfs is not installed";
  std::vector<std::string> args{bindfs->string()};
  // A forwarded lock request may wait for its lock. With a single thread that wait would hold up
  // every other request, including the unlock it waits for.
  if (forwarding == LockForwarding::On) {
    args.push_back("--multithreaded");
    args.push_back("--enable-lock-forwarding");
  }
  args.push_back(source.string());
  args.push_back(point.string());
  const CommandRun run = RunCommand(args, "/");
  // A status of 0 alone is not enough; the kernel must list the mount as well.
  mounted = run.Status == 0 && IsMountPoint(point);
  return run.Err.empty() ? "bindfs exited with " + std::to_string(run.Status) : run.Err;
}

// Lazily, so that a process still in the folder does not keep it mounted.
void Unmount(const fs::path& point) {
  // fusermount3 lets an ordinary user unmount; umount is the fallback, which generally needs root.
  if (const auto fusermount = Program("fusermount3")) {
    RunCommand({fusermount->string(), "-u", "-z", point.string()}, "/");
  } else if (const auto umount = Program("umount")) {
    RunCommand({umount->string(), "-l", point.string()}, "/");
  }
}

fs::path FreshMountPoint() {
  static std::atomic<int> counter{0};
  const fs::path path = fs::temp_directory_path() / ("palimex-mount-" + std::to_string(::getpid()) +
                                                     "-" + std::to_string(counter++));
  fs::create_directories(path);
  return path;
}

}  // namespace

std::optional<std::string> FuseUnavailable() {
  if (::access("/dev/fuse", R_OK | W_OK) != 0) return "/dev/fuse cannot be opened here";
  // Root can do without fusermount3, since umount then does the work.
  if (!Program("fusermount3") && ::geteuid() != 0)
    return "fusermount3 (Debian's fuse3) is not installed";
  // Installed tools do not prove that mounting is allowed, as in some containers, so a real mount
  // is tried.
  const TempDir source;
  const fs::path point = FreshMountPoint();
  bool mounted = false;
  const std::string errors = Mount(source.Path(), point, LockForwarding::Off, mounted);
  if (mounted) Unmount(point);
  std::error_code ignored;
  // Only after unmounting, as a folder still in use as a mount point cannot be removed.
  fs::remove(point, ignored);
  if (!mounted) return "a trial bindfs mount failed: " + errors;
  return std::nullopt;
}

BindfsMount::BindfsMount(const fs::path& source, LockForwarding forwarding)
    : path_(FreshMountPoint()) {
  // The message is dropped here; success is kept in `mounted_`, which tells the destructor whether
  // there is anything to unmount.
  Mount(source, path_, forwarding, mounted_);
}

BindfsMount::~BindfsMount() {
  if (mounted_) Unmount(path_);
  std::error_code ignored;
  fs::remove(path_, ignored);
}

}  // namespace palimex::testing
