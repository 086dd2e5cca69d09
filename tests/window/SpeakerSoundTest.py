#!/usr/bin/env python3
"""The speaker as a pupil hears it, in the window or in the terminal frontend
inside xterm, under Xvfb: SDL's disk audio driver writes what the sound
device would play to a file, and the tones are read back from its samples
(the lengths of the square wave's half periods) against what the program
plays: the error tone of a wrong key, the clicks of a pause, and the three
notes of "Perdu !" when the eraser catches the pupil. A tone off by a
quarter of a semitone, or 25 ms too long or too short, in each of three
plays, fails.

Usage: SpeakerSoundTest.py window|terminal PALIMEX CHECK [--wine]
(CHECK is palimex-window-check, which prepares the configuration and reads
the window's rows; --wine: PALIMEX is the Windows program under Wine, which
is given the recording's path on its drive Z:.) Exit status 0 when every tone was heard as played, 1
when one was not, 77 when a tool is missing."""

import array
import os
import shutil
import sys
import tempfile
import time

from KeyboardLayoutsTest import Session, TerminalFrontend, WindowFrontend, wait_for

SAMPLE_RATE_HZ = 48000  # what the program asks of the device, in 32-bit floats
FREQUENCY_TOLERANCE = 2 ** (1 / 48)  # a quarter of a semitone
DURATION_TOLERANCE_S = 0.025  # the wave takes a new frequency once a buffer (11 ms)
ATTEMPTS = 3
ERROR_TONE = [(400, 0.1), (200, 0.2)]
PAUSE_CLICK = [(1000, 0.03)]
LOST_TONE = [(400, 0.2), (100, 0.2), (800, 0.2)]


def sign_runs(samples):
    """(sign, length) of each stretch of samples of one sign, 0 for silence."""
    runs = []
    for sample in samples:
        sign = (sample > 1e-6) - (sample < -1e-6)
        if runs and runs[-1][0] == sign:
            runs[-1][1] += 1
        else:
            runs.append([sign, 1])
    return runs


def tone_of(lengths):
    """(frequency, seconds) of half periods whose common length is their
    median's: the few of another length are the partial half periods where
    the wave starts, stops or changes."""
    median = sorted(lengths)[len(lengths) // 2]
    whole = [length for length in lengths if abs(length - median) <= 0.1 * median]
    return SAMPLE_RATE_HZ / (2 * sum(whole) / len(whole)), sum(lengths) / SAMPLE_RATE_HZ


def merge_partial(pieces):
    """The pieces of one sound, each of two half periods or fewer (a partial
    one where the wave starts, stops or changes) joined to its neighbour."""
    merged = []
    for piece in pieces:
        if merged and (len(piece) <= 2 or len(merged[-1]) <= 2):
            merged[-1] = merged[-1] + piece
        else:
            merged.append(piece)
    return [piece for piece in merged if len(piece) > 2]


def tones(samples):
    """The tones of the samples, in order: the wave's half periods between
    two silences, cut where their length changes."""
    found = []
    pieces = []  # the half periods of the sound being read, by length
    for sign, length in sign_runs(samples) + [[0, 0]]:
        if sign == 0:
            found += [tone_of(piece) for piece in merge_partial(pieces)]
            pieces = []
        elif pieces and abs(length - pieces[-1][-1]) <= 0.1 * pieces[-1][-1]:
            pieces[-1].append(length)
        else:
            pieces.append([length])
    return found


def heard_as_played(heard, played):
    return len(heard) == len(played) and all(
        1 / FREQUENCY_TOLERANCE <= f / pf <= FREQUENCY_TOLERANCE and abs(s - ps) <= DURATION_TOLERANCE_S
        for (f, s), (pf, ps) in zip(heard, played))


def shows(frontend, text, timeout_s=30):
    rows = wait_for(frontend, lambda r: any(text in row for row in r), timeout_s)
    if not any(text in row for row in rows):
        print(f"the screen never showed « {text} »; it shows:\n" + "\n".join(rows))
        sys.exit(1)


def play_the_sounds(session, frontend):
    """A wrong key in a typing training, a pause of a few seconds, then a
    speed training that the pupil lets the eraser win."""
    def key(*names):
        session.run("xdotool", "key", "--delay", "100", *names)

    shows(frontend, "Cliquez sur un bouton")
    key("f")
    shows(frontend, "Avant de commencer")
    key("Return")
    shows(frontend, "Recopiez exactement")
    key("z")
    time.sleep(1)
    key("F1")
    time.sleep(3.5)
    key("F1")
    time.sleep(0.5)
    key("Escape")
    shows(frontend, "pour continuer")
    key("Return")
    shows(frontend, "Cliquez sur un bouton")
    key("v")
    shows(frontend, "Avant de commencer")
    key("Return")
    shows(frontend, "Réglage de la vitesse")
    key("Return")
    shows(frontend, "Perdu !", 90)
    time.sleep(1)


def main():
    if len(sys.argv) not in (4, 5) or sys.argv[1] not in ("window", "terminal") or sys.argv[4:] not in (
            [], ["--wine"]):
        print(__doc__)
        return 2
    kind, wine = sys.argv[1], sys.argv[4:] == ["--wine"]
    palimex, check = os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    missing = [tool for tool in ["Xvfb", "xdotool"] + (["xterm"] if kind == "terminal" else [])
               if shutil.which(tool) is None]
    if missing:
        print(f"SKIP: {', '.join(missing)} is not installed")
        return 77
    if not os.access(check, os.X_OK):
        print(f"SKIP: no {check} to prepare and read the screen with")
        return 77
    # SDL's disk driver writes the samples as its thread makes them: on a
    # loaded machine a starved thread leaves a tone short. A mismatch is
    # played again; a tone off in pitch is off every time.
    for attempt in range(1, ATTEMPTS + 1):
        heard = record(kind, wine, palimex, check)
        print(f"{kind} frontend: heard " + ", ".join(f"{f:.1f} Hz for {s * 1000:.0f} ms" for f, s in heard))
        clicks = len(heard) - len(ERROR_TONE) - len(LOST_TONE)
        if clicks >= 1 and heard_as_played(heard, ERROR_TONE + PAUSE_CLICK * clicks + LOST_TONE):
            return 0
    print("played: the error tone " + str(ERROR_TONE) + ", the pause's clicks " + str(PAUSE_CLICK)
          + ", the lost tone " + str(LOST_TONE) + f"; not heard so in {ATTEMPTS} plays")
    return 1


def record(kind, wine, palimex, check):
    """The tones that the frontend played through SDL's disk driver."""
    work = tempfile.mkdtemp()
    session = Session(work)
    try:
        run_dir = os.path.join(work, "run")
        os.mkdir(run_dir)
        session.run(check, "--prepare", run_dir)
        with open(os.path.join(run_dir, "PROVERBE.PLX"), "w", encoding="utf-8", newline="\r\n") as phrases:
            phrases.write("@Sons\nabcdefghijklmnopqrstuvwxyz\n")
        recording = os.path.join(work, "speaker.raw")
        sound = {"SDL_AUDIODRIVER": "disk",
                 "SDL_DISKAUDIOFILE": "Z:" + recording.replace("/", "\\") if wine else recording}
        frontend_type = WindowFrontend if kind == "window" else TerminalFrontend
        frontend = frontend_type(session, palimex, check, run_dir, sound)
        try:
            play_the_sounds(session, frontend)
        finally:
            frontend.stop()
        samples = array.array("f")
        with open(recording, "rb") as raw:
            samples.frombytes(raw.read())
    finally:
        session.close()
        shutil.rmtree(work, ignore_errors=True)
    return tones(samples)


if __name__ == "__main__":
    sys.exit(main())
