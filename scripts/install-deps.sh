#!/usr/bin/env bash
# Installs the Debian packages that Palimex needs:
#   install-deps.sh run    what building and running the program needs
#   install-deps.sh test   that, and what the tests, benchmarks and fuzzing need
#                          (the Windows build and its tests under Wine included)
#   install-deps.sh windows  what building for Windows needs (scripts/windows/build.sh)
# Runs apt-get as root; a user who is not root is told what to run.
set -euo pipefail

run_packages=(
  build-essential cmake pkg-config
  libsdl2-dev libwayland-dev libx11-dev
  libcups2-dev libncurses-dev
  nlohmann-json3-dev libsimdjson-dev libxlsxwriter-dev
)
test_packages=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev clang-format clang-tidy
  tmux
  cups
  xvfb xdotool x11-utils x11-xserver-utils evilwm weston x11-xkb-utils xterm
  kitty foot rxvt-unicode stterm python3-pyte
  gtypist libxtst-dev libxdamage-dev
  desktop-file-utils appstream groff-base python3 lintian
  python3-openpyxl libreoffice-calc-nogui gcovr
  bindfs fuse3 libnss-wrapper
  chromium poppler-utils
)

# The Windows build: Debian's MinGW-w64, dpkg-source for the libraries'
# source packages, and msitools' wixl and msibuild for the installer (CMake
# makes the zip itself); Wine runs its tests, and Ghostscript turns its
# printouts into PDF.
windows_packages=(g++-mingw-w64-x86-64-posix dpkg-dev wixl msitools)
windows_test_packages=(wine64 ghostscript)

case ${1:-} in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}"
                  "${windows_test_packages[@]}") ;;
  windows) packages=("${run_packages[@]}" "${windows_packages[@]}") ;;
  *)
    echo "usage: $0 run|test|windows" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Palimex needs these Debian packages: ${missing[*]}" >&2
  echo "Install them as root with:" >&2
  echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
# apt's own account is kept out of the way, and shown if something fails.
# Another apt at work (an automatic upgrade, a second install) holds its
# lock for a while: it is waited for rather than taken for a failure.
apt_get=(apt-get -o DPkg::Lock::Timeout=600)
# The script's own test gives a copy of dpkg's state (PALIMEX_DPKG_STATE, a
# folder holding a status file), whose lock it holds instead of the
# machine's.
if [ -n "${PALIMEX_DPKG_STATE:-}" ]; then
  apt_get+=(-o "Dir::State::status=$PALIMEX_DPKG_STATE/status")
fi
echo "Installing ${missing[*]}..."
log=$(mktemp)
trap 'rm -f "$log"' EXIT
export DEBIAN_FRONTEND=noninteractive
"${apt_get[@]}" update -qq >"$log" 2>&1 || true
if ! "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
