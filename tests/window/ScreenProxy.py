#!/usr/bin/python3
"""Runs a program in a terminal of its own between the real terminal and it,
passing every byte both ways unchanged, and keeps a copy of the program's
screen as text for a test to read: the terminals that cannot print their
screen (kitty, foot, rxvt-unicode, st) are read this way, while the program
still meets the real terminal's keys, replies and size.

Usage: ScreenProxy.py ROWS_FILE PROGRAM [ARG...]
(Debian's own Python, whose python3-pyte it imports.)
ROWS_FILE is replaced after each of the program's writes by the screen's
first 25 rows of 80 columns (where the program draws), one line each, as
pyte (a terminal emulator in Python) draws them.
The exit status is the program's."""

import fcntl
import os
import pty
import select
import signal
import struct
import sys
import termios
import tty

import pyte

COLUMNS, ROWS = 80, 25


def copy_size(master, screen):
    """The real terminal's size, given to the program's and to the copy."""
    size = fcntl.ioctl(sys.stdin.fileno(), termios.TIOCGWINSZ, b"\0" * 8)
    fcntl.ioctl(master, termios.TIOCSWINSZ, size)
    rows, columns = struct.unpack("HHHH", size)[:2]
    screen.resize(rows, columns)


def write_rows(screen, path):
    partial = path + ".new"
    with open(partial, "w", encoding="utf-8") as rows:
        rows.write("".join(row[:COLUMNS] + "\n" for row in screen.display[:ROWS]))
    os.replace(partial, path)


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    rows_path, program = sys.argv[1], sys.argv[2:]
    pid, master = pty.fork()
    if pid == 0:
        os.execvp(program[0], program)
    screen = pyte.Screen(COLUMNS, ROWS)
    copy_size(master, screen)
    signal.signal(signal.SIGWINCH, lambda *_: copy_size(master, screen))
    stream = pyte.ByteStream(screen)
    saved = termios.tcgetattr(sys.stdin.fileno())
    tty.setraw(sys.stdin.fileno())
    try:
        while True:
            try:
                ready, _, _ = select.select([master, sys.stdin.fileno()], [], [])
            except InterruptedError:
                continue
            if sys.stdin.fileno() in ready:
                typed = os.read(sys.stdin.fileno(), 4096)
                if not typed:
                    break
                os.write(master, typed)
            if master in ready:
                try:
                    shown = os.read(master, 65536)
                except OSError:  # the program has ended and closed its terminal
                    break
                if not shown:
                    break
                os.write(sys.stdout.fileno(), shown)
                stream.feed(shown)
                write_rows(screen, rows_path)
    finally:
        termios.tcsetattr(sys.stdin.fileno(), termios.TCSADRAIN, saved)
    _, status = os.waitpid(pid, 0)
    return os.waitstatus_to_exitcode(status) if os.WIFEXITED(status) else 1


if __name__ == "__main__":
    sys.exit(main())
