#!/usr/bin/env bash
# The window as a person sees it: palimex opens under Xvfb, its screenshot
# equals the machine's own rendering of the main screen, and typing q ends
# it with exit code 0; so does a request to close (SIGTERM reaches the
# program as the window's close). Usage: WindowTest.sh PALIMEX CHECK DATA_DIR
set -euo pipefail
palimex=$1 check=$2 data=$3
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=
palimex_pid=
cleanup() {
  [ -n "$palimex_pid" ] && kill "$palimex_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"

# Two copies of the same working directory: one for the window, one for the
# headless run that it is compared with.
mkdir "$work/run" "$work/expected"
if compgen -G "$data/*" >/dev/null; then cp "$data"/* "$work/run"; cp "$data"/* "$work/expected"; fi
"$check" --prepare "$work/run" "$work/expected"
(cd "$work/run" && PALIMEX_FRONTEND=window exec "$palimex") &
palimex_pid=$!
window=$(xdotool search --sync --name '^Palimex$' | head -1)

"$check" "$window" "$work/expected" "${SCREENSHOT_OUT:-$work/shot}"

xdotool windowfocus --sync "$window"
xdotool type --delay 50 q
status=0
for _ in $(seq 50); do kill -0 "$palimex_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$palimex_pid" 2>/dev/null; then
  echo "palimex is still running after q"
  exit 1
fi
wait "$palimex_pid" || status=$?
palimex_pid=
echo "palimex ended with exit code $status after q"
[ "$status" -eq 0 ]

(cd "$work/run" && PALIMEX_FRONTEND=window exec "$palimex") &
palimex_pid=$!
xdotool search --sync --name '^Palimex$' >/dev/null
sleep 0.5
kill -TERM "$palimex_pid"
status=0
wait "$palimex_pid" || status=$?
palimex_pid=
echo "palimex ended with exit code $status when asked to close"
[ "$status" -eq 0 ]
