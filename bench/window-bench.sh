#!/usr/bin/env bash
# The window frontend's figures beside the floor of an idle SDL window, from
# one run: palimex and palimex-window-idle-floor (a window of the same size
# that only shows a clock and, in the typing screen, blinks a cursor as the
# VGA does, waiting in SDL in between), each under an Xvfb of its own, idle
# side by side over the same IDLE_SECONDS (10 by default) in the main menu
# and in the typing screen. Both are measured from outside in the same way:
# processor time from /proc/PID/task/*/schedstat, wake-ups from the tasks'
# voluntary context switches, and the X server's processor time over the
# same seconds. Then the time from a typed letter's key press to the
# window's drawing over 138 letters (palimex-window-echo: XTEST keys, DAMAGE
# notices), and peak memory.
# Usage: bench/window-bench.sh [PALIMEX] [IDLE_SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
palimex=$(realpath "${1:-$root/build/src/palimex}")
idle_s=${2:-10}
check=$(dirname "$palimex")/../tests/palimex-window-check
bench_dir=$(dirname "$palimex")/../bench
phrase="Portez ce vieux whisky au juge blond qui fume."

work=$(mktemp -d)
pids=()
floor_pid=
cleanup() {
  [ -n "$floor_pid" ] && kill "$floor_pid" 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# start_x NAME: an Xvfb of its own; sets NAME_display and NAME_xpid.
start_x() {
  exec 3>"$work/$1.display"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  printf -v "$1_xpid" %s $!
  exec 3>&-
  for _ in $(seq 50); do [ -s "$work/$1.display" ] && break; sleep 0.1; done
  printf -v "$1_display" %s ":$(head -1 "$work/$1.display")"
}
start_x own
start_x floor

# A directory that has run once (the default configuration, no message box)
# with a phrase file of the phrase that is typed.
mkdir "$work/run"
"$check" --prepare "$work/run"
{ printf '@Banc d'"'"'essai\r\n'; for _ in $(seq 10); do printf '%s\r\n' "$phrase"; done; } >"$work/run/PROVERBE.PLX"
export DISPLAY=$own_display
(cd "$work/run" && PALIMEX_FRONTEND=window exec "$palimex") &
palimex_pid=$!
pids+=("$palimex_pid")
window=$(timeout 10 xdotool search --sync --name '^Palimex$' | head -1)
read -r width height < <(xdotool getwindowgeometry "$window" | awk '/Geometry/ {split($2, s, "x"); print s[1], s[2]}')

# start_floor [cursor]: the floor's window, the size of the program's.
start_floor() {
  [ -n "$floor_pid" ] && kill "$floor_pid" && wait "$floor_pid" 2>/dev/null || true
  DISPLAY=$floor_display "$bench_dir/palimex-window-idle-floor" "$width" "$height" "$@" &
  floor_pid=$!
}
start_floor
sleep 2  # start-up done, first frames presented

# Processor time in nanoseconds and wake-ups of all of a process's threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ns += $1} END {printf "%d", ns}'; }
wakes() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ {n += $2} END {printf "%d", n}'; }

# idle WHERE: the figures of the program and of the floor, and of their X
# servers, over the same seconds; each with its ratio to the floor.
idle() {
  local -a watched=("$palimex_pid" "$floor_pid" "$own_xpid" "$floor_xpid")
  local -a cpu0 wake0
  local pid start_ns end_ns
  for pid in "${watched[@]}"; do cpu0+=("$(cpu_ns "$pid")"); wake0+=("$(wakes "$pid")"); done
  start_ns=$(date +%s%N)
  sleep "$idle_s"
  end_ns=$(date +%s%N)
  local -a args=()
  local i=0
  for pid in "${watched[@]}"; do
    args+=(-v "cpu$i=$(($(cpu_ns "$pid") - cpu0[i]))" -v "wake$i=$(($(wakes "$pid") - wake0[i]))")
    i=$((i + 1))
  done
  awk -v ns=$((end_ns - start_ns)) -v where="$1" "${args[@]}" 'function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
  BEGIN {
    s = ns / 1e9
    printf "idle in the %s over %.1f s      %12s %12s %8s\n", where, s, "palimex", "floor", "ratio"
    printf "  processor, %% of one core             %12.4f %12.4f %8s\n", 100 * cpu0 / ns, 100 * cpu1 / ns, ratio(cpu0, cpu1)
    printf "  its X server, %% of one core          %12.4f %12.4f %8s\n", 100 * cpu2 / ns, 100 * cpu3 / ns, ratio(cpu2, cpu3)
    printf "  wake-ups a second                     %12.1f %12.1f %8s\n", wake0 / s, wake1 / s, ratio(wake0, wake1)
  }'
}

idle "main menu"
start_floor cursor
xdotool windowfocus --sync "$window"
xdotool key f
sleep 1
xdotool key Return
sleep 1
idle "typing screen"
refresh_hz=$(xrandr 2>/dev/null | awk '/\*/ {sub(/\*.*/, "", $2); print int($2); exit}' || true)
read -r median p95 max letters < <("$bench_dir/palimex-window-echo" "$window" "$phrase$phrase$phrase")
echo "typed letter to the window's drawing over $letters letters: median $median ms, 95th percentile $p95 ms," \
  "max $max ms (one display refresh: $((1000 / ${refresh_hz:-60})) ms)"
peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$palimex_pid/status")
floor_kb=$(awk '/VmHWM/ {print $2}' "/proc/$floor_pid/status")
awk -v kb="$peak_kb" -v floor="$floor_kb" 'BEGIN {
  printf "peak memory: %.1f MB; the floor'"'"'s window %.1f MB; ratio %.2f\n", kb / 1024, floor / 1024, kb / floor }'
