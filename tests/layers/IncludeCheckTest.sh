#!/usr/bin/env bash
# The include check on small trees: downward includes pass; a room reaching
# up, or a module reaching into a real frontend, fails with the line named.
set -euo pipefail
check=$1
rooms=$(dirname "$check")/../src/rooms.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tree() {
  rm -rf "$work/src"
  mkdir -p "$work/src"/{platform/machine,platform/host,platform/terminal,ui,program,config,exercise,shell}
  cp "$rooms" "$work/src/rooms.txt"
  echo '#include "platform/machine/Cp437.h"' >"$work/src/platform/machine/Machine.h"
  echo '#include "platform/machine/Cp437.h"' >"$work/src/platform/host/DosNames.h"
  echo '#include "platform/host/DosNames.h"' >"$work/src/ui/Screen.h"
  echo '#include "ui/Screen.h"' >"$work/src/program/Program.h"
  printf '#include "program/Program.h"\n#include <vector>\n' >"$work/src/config/ConfigFile.cpp"
  printf '#include "platform/terminal/Tty.h"\n#include "platform/host/DosNames.h"\n' \
    >"$work/src/platform/terminal/Painter.cpp"
  echo '#include "platform/terminal/Tty.h"' >"$work/src/main.cpp"
}

expect_pass() {
  if ! output=$("$check" "$work/src"); then
    echo "FAIL: a downward tree was refused: $output"
    exit 1
  fi
}

# $1: the file, $2: its include, $3: what the report must say.
expect_fail() {
  tree
  printf '\n#include "%s"\n' "$2" >>"$work/src/$1"
  if output=$("$check" "$work/src"); then
    echo "FAIL: $1 including $2 was let through"
    exit 1
  fi
  if ! grep -qF "$3" <<<"$output"; then
    echo "FAIL: expected \"$3\" in: $output"
    exit 1
  fi
}

tree
expect_pass
expect_fail ui/Screen.h shell/Shell.h "ui/Screen.h:3: includes shell/Shell.h, of the room shell above ui"
expect_fail config/ConfigFile.cpp exercise/Training.h "config/ConfigFile.cpp:4: includes exercise/Training.h"
expect_fail program/Program.h config/Settings.h "of the room config above program"
expect_fail shell/Shell.cpp platform/terminal/Tty.h "which only platform/terminal and the mains may see"
expect_fail platform/machine/Machine.h platform/host/DosNames.h "of the room platform/host above platform/machine"
expect_fail platform/host/DosNames.h platform/terminal/Tty.h "of the room platform/terminal above platform/host"
expect_fail platform/terminal/Painter.cpp platform/window/Scaling.h "which only platform/window and the mains may see"
expect_fail ui/Screen.h platform/headless/Replay.h "which only platform/headless and the mains may see"
expect_fail platform/Stray.h platform/machine/Cp437.h "platform/Stray.h: in no known room"
echo "include check: upward includes refused, downward ones let through"
