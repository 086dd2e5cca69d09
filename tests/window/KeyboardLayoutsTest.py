#!/usr/bin/env python3
"""Every French letter and sign typed on real keyboard layouts, as a pupil
types them: under Xvfb, for each layout set with setxkbmap, the key sequences
of each character are found in the layout's own keymap (xkbcomp's dump of
it, and the compose table of the locale for its dead keys), and pressed by
key code with XTEST (xdotool) in a typing training, in the palimex window or
in the terminal frontend inside a real terminal: xterm, kitty, foot (on
Wayland: weston in a window of the display), rxvt-unicode or st. After each
character the test waits
for the panel to count its keystrokes: as many as the letters awaited, no
error. A character that a layout cannot type is skipped and named. On a
failure, a table of layouts by characters tells what happened where.

Usage: KeyboardLayoutsTest.py FRONTEND PALIMEX CHECK LAYOUT...
(FRONTEND is window, or terminal for xterm, or kitty, foot, urxvt, st; CHECK
is palimex-window-check, which prepares the configuration and reads the
window's rows; LAYOUT is as setxkbmap names it, fr(bepo) for a variant.)
Exit status 0 when every character typed was counted right, 1 when one was
not, 77 when a tool is missing."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

NBSP = "\u00a0"
NNBSP = "\u202f"

# The phrases that the pupil types, as a teacher writes them, French spaces
# included; each character is typed on its own and its keystrokes counted.
PHRASES = [
    "é è ê ë à â ù û ü î ï ô ö ç œ æ",
    f"É È À Ç Ê «{NBSP}oui{NBSP}» l’été l'été …",
    f"0123456789{NBSP}: a{NNBSP}; b{NNBSP}! c{NNBSP}?",
]
# Typed on the keypad, Num Lock on, as pupils type digits on AZERTY; its
# column in the table is "kp".
KEYPAD_PHRASE = "1234567890 +-*/"
KEYPAD_KEYSYMS = {f"KP_{d}": d for d in "0123456789"} | {
    "KP_Add": "+", "KP_Subtract": "-", "KP_Multiply": "*", "KP_Divide": "/"}
# The characters that the table reports on, in its column order.
TESTED = list("éèêëàâùûüîïôöçœæÉÈÀÇÊ«»’'…0123456789:;!?") + [NBSP, NNBSP, "kp"]
# What a phrase file's character reads as, in code page 437 (UTF-8 here):
# what the program's table of equivalences says, and the character itself
# for the rest.
READS_AS = {"œ": "oe", "À": "A", "È": "E", "Ê": "E", "’": "'", "…": "...", NBSP: " ", NNBSP: " "}
SPACES = {" ", NBSP, NNBSP}
# How long a character may take to be counted on a loaded machine before it
# is taken as dropped.
COUNT_TIMEOUT_S = 10
PANEL = re.compile(r"Frappes:\s*(\d+)\s+Erreurs:\s*(\d+)")


def fail_setup(message):
    print(message, flush=True)
    sys.exit(1)


# --- The layout's keymap -----------------------------------------------------

def keysym_chars():
    """The character of each keysym name, from X's own list of keysyms."""
    chars = {}
    pattern = re.compile(r"^#define XK_(\w+)\s+0x([0-9a-fA-F]+)\s*(?:/\*\s*\(?U\+([0-9A-Fa-f]{4,6}))?")
    with open("/usr/include/X11/keysymdef.h", encoding="latin-1") as header:
        for line in header:
            match = pattern.match(line)
            if not match:
                continue
            name, value, code = match.group(1), int(match.group(2), 16), match.group(3)
            if code:
                chars[name] = chr(int(code, 16))
            elif 0x20 <= value <= 0x7E or 0xA0 <= value <= 0xFF:
                chars[name] = chr(value)
    return chars


def keysym_char(name, chars):
    if re.fullmatch(r"U[0-9A-Fa-f]{4,6}", name):
        return chr(int(name[1:], 16))
    return chars.get(name)


def parse_keymap(dump):
    """Key codes, key types and each key's keysyms by level, from xkbcomp."""
    codes = {name: int(code) for name, code in re.findall(r"<(\w+)>\s*=\s*(\d+);", dump)}
    for alias, real in re.findall(r"alias\s+<(\w+)>\s*=\s*<(\w+)>;", dump):
        if real in codes:
            codes[alias] = codes[real]
    types = {}
    for name, body in re.findall(r'type\s+"(\w+)"\s*\{(.*?)\};', dump, re.S):
        levels = {}
        for mods, level in re.findall(r"map\[([\w+]+)\]\s*=\s*Level(\d+);", body):
            levels.setdefault(int(level), []).append(frozenset(mods.split("+")))
        types[name] = levels
    symbols = dump[dump.index("xkb_symbols"):]
    keys = []
    for name, body in re.findall(r"key\s+<(\w+)>\s*\{(.*?)\};", symbols, re.S):
        syms = re.search(r"(?:symbols\[Group1\]\s*=\s*)?\[([^\]]*)\]", body)
        if name not in codes or not syms:
            continue
        type_name = re.search(r'type(?:\[Group1\])?\s*=\s*"(\w+)"', body)
        keys.append((name, codes[name], [s.strip() for s in syms.group(1).split(",")],
                     type_name.group(1) if type_name else None))
    return keys, types


# The modifiers a level may need, held by these keys.
MODIFIER_KEYSYMS = {"Shift": "Shift_L", "LevelThree": "ISO_Level3_Shift"}


def level_modifiers(type_levels, level, count):
    """The fewest modifiers among Shift and LevelThree that give `level`."""
    if level == 1:
        return frozenset()
    if type_levels is None:  # the default types of keys without one
        type_levels = {2: [frozenset({"Shift"})]} if count <= 2 else {
            2: [frozenset({"Shift"})], 3: [frozenset({"LevelThree"})], 4: [frozenset({"Shift", "LevelThree"})]}
    usable = [mods for mods in type_levels.get(level, []) if mods <= set(MODIFIER_KEYSYMS)]
    return min(usable, key=len) if usable else None


class Keyboard:
    """What the layout in force types, key by key: a stroke is the modifier
    key codes held and the key code pressed."""

    def __init__(self, dump, chars):
        keys, types = parse_keymap(dump)
        self.modifier_codes = {}
        for mod, keysym in MODIFIER_KEYSYMS.items():
            # The right Alt as AltGr where it is one, as pupils press it.
            holders = sorted((name != "RALT", code) for name, code, syms, _ in keys if syms[:1] == [keysym])
            if holders:
                self.modifier_codes[mod] = holders[0][1]
        self.direct = {}  # keysym name -> (modifier count, stroke)
        self.text = {}    # character -> keysym name typing it directly
        self.keypad = {}  # character -> its stroke on the keypad, Num Lock on
        for name, code, syms, type_name in sorted(keys, key=lambda k: k[1]):
            if name.startswith("KP"):
                for keysym in syms[:2]:
                    if keysym in KEYPAD_KEYSYMS:
                        self.keypad.setdefault(KEYPAD_KEYSYMS[keysym], ((), code))
                continue  # typed only in the keypad's phrase
            for level, keysym in enumerate(syms, start=1):
                if keysym in ("NoSymbol", "VoidSymbol"):
                    continue
                mods = level_modifiers(types.get(type_name) if type_name else None, level, len(syms))
                if mods is None or any(mod not in self.modifier_codes for mod in mods):
                    continue
                stroke = (tuple(sorted(self.modifier_codes[mod] for mod in mods)), code)
                if keysym not in self.direct or len(mods) < self.direct[keysym][0]:
                    self.direct[keysym] = (len(mods), stroke)
                char = keysym_char(keysym, chars)
                if char and (char not in self.text or len(mods) < self.direct[self.text[char]][0]):
                    self.text[char] = keysym

    def strokes(self, char, compose):
        """The fewest strokes that type `char`: its own key, or a dead key
        then a key, as the compose table puts them together; None when the
        layout cannot type it."""
        best = None
        if char in self.text:
            best = (self.direct[self.text[char]][0], [self.direct[self.text[char]][1]])
        for dead, base in compose.get(char, []):
            if dead in self.direct and base in self.direct:
                cost = self.direct[dead][0] + self.direct[base][0] + 1
                if best is None or cost < best[0]:
                    best = (cost, [self.direct[dead][1], self.direct[base][1]])
        return best[1] if best else None


def compose_table():
    """Character -> [(dead keysym, keysym)] of the UTF-8 locale's compose
    table, which the window's input method and xterm both use."""
    locale_dir = "/usr/share/X11/locale"
    path = None
    with open(os.path.join(locale_dir, "compose.dir"), encoding="latin-1") as directory:
        for line in directory:
            fields = line.split()
            if len(fields) == 2 and fields[1].rstrip(":") == "C.UTF-8":
                path = os.path.join(locale_dir, fields[0].rstrip(":"))
                break
    table = {}
    if path is None:
        return table
    entry = re.compile(r'^<(dead_\w+)>\s*<(\w+)>\s*:\s*"((?:\\.|[^"\\])+)"')
    with open(path, encoding="utf-8") as compose:
        for line in compose:
            match = entry.match(line)
            if match:
                result = match.group(3).encode("latin-1", "backslashreplace").decode("unicode_escape")
                table.setdefault(result, []).append((match.group(1), match.group(2)))
    return table


# --- The X session -------------------------------------------------------------

class Session:
    def __init__(self, work):
        self.work = work
        self.processes = []
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "2048x1280x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=[write_end],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write_end)
        self.processes.append(xvfb)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            fail_setup("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=f":{number}", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self.env.pop("LANGUAGE", None)

    def run(self, *args, **kwargs):
        return subprocess.run(list(args), env=self.env, check=True, **kwargs)

    def output(self, *args):
        return subprocess.run(list(args), env=self.env, check=True, capture_output=True, text=True).stdout

    def start(self, args, cwd, env=None):
        process = subprocess.Popen(args, cwd=cwd, env=dict(self.env, **(env or {})),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        self.processes.append(process)
        return process

    def stop(self, process):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                print(f"{process.args[0]} did not end within 10 s of SIGTERM: killed", flush=True)
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        self.processes.remove(process)

    def close(self):
        for process in reversed(self.processes[:]):
            self.stop(process)

    def press(self, strokes):
        """Strokes by key code through XTEST, each modifier held around its key."""
        args = []
        for mods, code in strokes:
            args += [a for m in mods for a in ("keydown", str(m))] + ["key", str(code)]
            args += [a for m in reversed(mods) for a in ("keyup", str(m))]
        self.run("xdotool", *args)

    def start_weston(self):
        """A Wayland compositor in a window of the display, its kiosk shell
        showing the one client full screen: the process and the
        environment of its clients."""
        runtime = tempfile.mkdtemp(dir=self.work)
        os.chmod(runtime, 0o700)
        env = {"XDG_RUNTIME_DIR": runtime, "WAYLAND_DISPLAY": "palimex-wayland"}
        weston = self.start(["weston", "--backend=x11-backend.so", "--shell=kiosk-shell.so", "--use-pixman",
                             "--no-config", "--socket=palimex-wayland", "--width=1024", "--height=768"],
                            self.work, env)
        deadline = time.monotonic() + 20
        while not os.path.exists(os.path.join(runtime, "palimex-wayland")):
            if time.monotonic() > deadline:
                fail_setup("weston did not start")
            time.sleep(0.1)
        return weston, env

    def num_lock_on(self):
        """Num Lock on, as a layout set anew may leave it either way."""
        if re.search(r"Num Lock:\s*off", self.output("xset", "q")):
            self.run("xdotool", "key", "Num_Lock")

    def window_of(self, pattern, by="--name"):
        found = subprocess.run(["timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", by, pattern],
                               env=self.env,
                               capture_output=True, text=True).stdout.split()
        if not found:
            fail_setup(f"no window {pattern}")
        return found[0]


# --- The frontends, started and read -----------------------------------------

class WindowFrontend:
    name = "window"
    compositor = None

    def __init__(self, session, palimex, check, run_dir, env=None):
        self.session, self.check, self.run_dir = session, check, run_dir
        self.process = session.start([palimex], run_dir, {"PALIMEX_FRONTEND": "window", **(env or {})})
        self.window = session.window_of("^Palimex$")
        session.run("xdotool", "mousemove", "0", "0")  # the pointer off the cells that are read
        session.run("xdotool", "windowfocus", "--sync", self.window)

    def rows(self):
        return self.session.output(self.check, "--read", "1-25", self.window, self.run_dir).split("\n")

    def stop(self):
        self.session.stop(self.process)


class TerminalFrontend:
    name = "terminal frontend in xterm"
    PRINT_KEY = "F12"

    def __init__(self, session, palimex, check, run_dir, env=None):
        self.session = session
        self.prefix = os.path.join(session.work, "screen")
        # xterm prints its screen as text to a new file when asked by a key
        # of its own, which the program never sees.
        self.process = session.start(
            ["xterm", "-u8", "-geometry", "80x25", "-name", "palimexterm",
             "-xrm", f"XTerm*printFileImmediate: {self.prefix}", "-xrm", "XTerm*printAttributes: 0",
             "-xrm", f"XTerm*VT100.translations: #override <Key>{self.PRINT_KEY}: print-immediate()",
             "-e", palimex], run_dir, {"PALIMEX_FRONTEND": "terminal", **(env or {})})
        self.window = session.window_of("^palimexterm$", "--classname")
        session.run("xdotool", "windowfocus", "--sync", self.window)

    def rows(self):
        folder = os.path.dirname(self.prefix)
        for old in os.listdir(folder):
            if old.startswith("screen"):
                os.remove(os.path.join(folder, old))
        self.session.run("xdotool", "key", self.PRINT_KEY)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            for name in os.listdir(folder):
                if name.startswith("screen"):
                    with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as screen:
                        text = screen.read()
                    if text.count("\n") >= 25:
                        return text.split("\n")
            time.sleep(0.01)
        fail_setup("xterm did not print its screen")

    def stop(self):
        self.session.stop(self.process)


PROXY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ScreenProxy.py")
# The terminals that cannot print their screen, each given the command that
# it runs, 80 by 25, with none of the user's settings: the screen is read
# from ScreenProxy.py, between the terminal and the program.
TERMINALS = {
    "kitty": lambda command: ["kitty", "--config", "NONE", "--class", "palimexterm",
                              "-o", "initial_window_width=80c", "-o", "initial_window_height=25c",
                              "-o", "remember_window_size=no", "-o", "linux_display_server=x11"] + command,
    "foot": lambda command: ["foot", "--config", "/dev/null", "--app-id", "palimexterm",
                             "--window-size-chars", "80x25"] + command,
    "urxvt": lambda command: ["urxvt", "-geometry", "80x25", "-name", "palimexterm", "-e"] + command,
    "st": lambda command: ["st", "-g", "80x25", "-c", "palimexterm", "-e"] + command,
}


class ProxiedTerminal:
    def __init__(self, kind, session, palimex, check, run_dir):
        self.name = f"terminal frontend in {kind}"
        self.session = session
        self.rows_path = os.path.join(session.work, "rows")
        if os.path.exists(self.rows_path):
            os.remove(self.rows_path)
        env = {"PALIMEX_FRONTEND": "terminal"}
        self.compositor = None
        if kind == "foot":
            # weston reads the layout from X as it starts: one for each layout.
            self.compositor, wayland = session.start_weston()
            env.update(wayland)
        self.process = session.start(TERMINALS[kind]([PROXY, self.rows_path, palimex]), run_dir, env)
        # On Wayland, X gives its keys to the compositor's window.
        if kind == "foot":
            self.window = session.window_of("^Weston", "--class")
        else:  # urxvt names its instance, the others their class
            self.window = session.window_of("^palimexterm$", "--classname" if kind == "urxvt" else "--class")
        session.run("xdotool", "windowfocus", "--sync", self.window)
        if self.compositor:
            # weston takes the lock keys' state from X when it changes, not
            # as it starts: Num Lock off and on again tells it.
            session.run("xdotool", "key", "Num_Lock", "key", "Num_Lock")
            session.num_lock_on()

    def stop(self):
        self.session.stop(self.process)
        if self.compositor:
            self.session.stop(self.compositor)

    def rows(self):
        try:
            with open(self.rows_path, encoding="utf-8") as rows:
                return rows.read().split("\n")
        except FileNotFoundError:
            return []


def wait_for(frontend, condition, timeout_s=30):
    """The rows once `condition` holds of them, or the last rows read."""
    deadline = time.monotonic() + timeout_s
    while True:
        rows = frontend.rows()
        if condition(rows) or time.monotonic() > deadline:
            return rows


def panel(rows):
    match = PANEL.search(rows[19]) if len(rows) > 19 else None
    return (int(match.group(1)), int(match.group(2))) if match else None


def shown_phrase(rows):
    match = re.search(r"│ *(.*?) *│", rows[5]) if len(rows) > 5 else None
    return match.group(1) if match else None


# --- The training ----------------------------------------------------------------

def reading(text):
    return "".join(READS_AS.get(c, c) for c in text)


def phrases_for(plan):
    """The phrases without the characters that the layout cannot type (and
    a blank that followed one)."""
    phrases = []
    for phrase in PHRASES:
        kept = []
        for char in phrase:
            if plan.get(char) is None and char not in SPACES:
                continue
            if char in SPACES and (not kept or kept[-1] in SPACES):
                continue
            kept.append(char)
        while kept and kept[-1] in SPACES:
            kept.pop()
        phrases.append("".join(kept))
    return phrases


def plan_layout(keyboard, compose):
    """The strokes of each character of the phrases, and the character they
    type: a French space that the layout lacks is typed as the other
    no-break space, or else as a plain space."""
    plan = {}
    # The phrases' characters, the letters they read as (typed as themselves
    # to recover from a lost key) and the f that opens the training.
    for char in set("".join(PHRASES)) | set(reading("".join(PHRASES))) | {"f"}:
        strokes = keyboard.strokes(char, compose)
        typed = char
        if strokes is None and char in SPACES:
            for other in (NBSP, NNBSP, " "):
                strokes = keyboard.strokes(other, compose)
                if strokes:
                    typed = other
                    break
        plan[char] = (strokes, typed) if strokes else None
    plan["\r"] = ([keyboard.direct["Return"][1]], "\r")
    return plan


class GiveUp(Exception):
    """Too much went wrong on a layout to go on typing there."""


class Outcome:
    MOST_FAILURES = 5  # each lost character costs the time-out

    def __init__(self):
        self.cells = {}    # character -> short mark
        self.details = []  # what went wrong, in words

    def fail(self, detail):
        self.details.append(detail)
        if len(self.details) >= self.MOST_FAILURES:
            self.details.append("too many failures: the layout's other characters were not tried")
            raise GiveUp()


def field_text(rows):
    """What the typing field shows (row 8, inside its frame)."""
    match = re.search(r"│(.*)│", rows[7]) if len(rows) > 7 else None
    return match.group(1).strip() if match else ""


def type_letters(session, frontend, letters, plan, count):
    """Letters awaited typed as themselves, one at a time, to bring the
    training back to the next character after a key was lost."""
    for letter in letters:
        session.press(plan[letter][0])
        rows = wait_for(frontend, lambda r, before=count: panel(r) and panel(r)[0] > before[0], COUNT_TIMEOUT_S)
        count = panel(rows) or count
    return count


def type_phrase(session, frontend, phrase, plan, count, outcome, column=None):
    """Types `phrase` character after character, each once the one before has
    been counted; gives the panel's count at the end. The table's column of
    each character is `column`, or the character's own."""
    ahead = 0  # letters of the next characters already taken by extra keys
    for char in phrase:
        letters = reading(char)
        if ahead:
            taken = min(ahead, len(letters))
            ahead -= taken
            count = type_letters(session, frontend, letters[taken:], plan, count)
            continue
        strokes, typed = plan[char]
        keystrokes, errors = count
        session.press(strokes)
        rows = wait_for(frontend, lambda r: panel(r) and (panel(r)[0] >= keystrokes + len(letters)
                                                          or panel(r)[1] > errors), COUNT_TIMEOUT_S)
        count = panel(rows) or count
        counted, wrong = count[0] - keystrokes, count[1] - errors
        if counted == len(letters) and wrong == 0:
            mark = "sp" if char in SPACES and typed != char else "ok"
        else:
            mark = "X" if counted == 0 else "E" if wrong else "+" if counted > len(letters) else "-"
        cell = column or char
        if cell in TESTED and outcome.cells.get(cell, "ok") in ("ok", "sp"):
            outcome.cells[cell] = mark
        if mark not in ("ok", "sp"):
            outcome.fail(f"« {char} » (U+{ord(char):04X}) typed by the keys {strokes}: {counted} keystrokes "
                         f"counted of {len(letters)}, {wrong} errors; the typing field shows "
                         f"« {field_text(rows)} »")
        ahead = max(0, counted - len(letters))
        count = type_letters(session, frontend, letters[counted:], plan, count)
    return count


def press_until(session, frontend, strokes, condition, tries=3):
    """Presses `strokes` until `condition` holds of the rows, a few times;
    in weston, its keyboard given to the terminal again before each new try
    (weston 10's X backend may drop a FocusIn and leave its keyboard
    without a focus, which its kiosk shell gives to the window clicked)."""
    for attempt in range(tries):
        if attempt and frontend.compositor:
            session.run("xdotool", "mousemove", "--window", frontend.window, "100", "100", "click", "3")
        session.press(strokes)
        if condition(wait_for(frontend, condition, COUNT_TIMEOUT_S)):
            return


def train(session, frontend, plan, keypad_plan, phrases, outcome):
    """The typing training from the main menu: every phrase once, in the
    order the training draws them, the panel read after each; the keypad's
    phrase on the keypad."""
    wait_for(frontend, lambda r: any("Entraînement à la frappe" in row for row in r))
    # A terminal just mapped may not have its keyboard yet (foot in weston,
    # on a loaded machine): a key that did nothing is pressed again.
    press_until(session, frontend, plan["f"][0], lambda r: any("Avant de commencer" in row for row in r))
    press_until(session, frontend, plan["\r"][0], lambda r: panel(r) is not None)
    count = (0, 0)
    left = {reading(p): p for p in phrases if p}
    try:
        while left:
            rows = wait_for(frontend, lambda r: shown_phrase(r) in left and panel(r) == count)
            phrase = left.pop(shown_phrase(rows), None)
            if phrase is None:
                outcome.fail(f"the training shows « {shown_phrase(rows)} », not a phrase left to type, "
                             f"and the panel {panel(rows)} instead of {count}")
                return
            before, failures = count, len(outcome.details)
            if phrase == KEYPAD_PHRASE:
                count = type_phrase(session, frontend, phrase, plan | keypad_plan, count, outcome, "kp")
            else:
                count = type_phrase(session, frontend, phrase, plan, count, outcome)
            awaited = (before[0] + len(reading(phrase)), before[1])
            # Once its characters were counted right, the phrase's panel
            # still tells of a key that came late.
            if count != awaited and len(outcome.details) == failures:
                outcome.fail(f"after « {phrase} » the panel counts {count[0]} keystrokes and {count[1]} errors, "
                             f"not {awaited[0]} and {awaited[1]}")
    except GiveUp:
        pass


def layout_args(layout):
    match = re.fullmatch(r"(\w+)(?:\((\w+)\))?", layout)
    return ["-layout", match.group(1)] + (["-variant", match.group(2)] if match.group(2) else [])


def print_table(results):
    width = 14
    print("\n" + "layout".ljust(width) + " ".join(("nb" if c == NBSP else "fnb" if c == NNBSP else c).rjust(3)
                                             for c in TESTED))
    for name, cells in results:
        print(name.ljust(width) + " ".join(cells.get(c, "").rjust(3) for c in TESTED))
    print("ok: counted right; sp: typed as another space, the layout lacks this one; "
          "skip: the layout cannot type it; X: dropped; E: an error; +: more keystrokes than letters; "
          "-: fewer; blank: not tried")


def main():
    if len(sys.argv) < 5 or sys.argv[1] not in ("window", "terminal", *TERMINALS):
        print(__doc__)
        return 2
    kind, layouts = sys.argv[1], sys.argv[4:]
    palimex, check = os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])  # run from other folders
    tools = ["Xvfb", "xdotool", "setxkbmap", "xkbcomp", "xset"] + {
        "window": [], "terminal": ["xterm"], "foot": ["foot", "weston"]}.get(kind, [kind])
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if kind in TERMINALS and subprocess.run(["/usr/bin/python3", "-c", "import pyte"],
                                            capture_output=True).returncode != 0:
        missing.append("python3-pyte")
    if missing or not os.path.exists("/usr/include/X11/keysymdef.h"):
        print(f"SKIP: {', '.join(missing) or 'X11/keysymdef.h'} is not installed")
        return 77
    chars = keysym_chars()
    compose = compose_table()
    work = tempfile.mkdtemp()
    session = Session(work)
    results = []
    failed = False
    try:
        for layout in layouts:
            session.run("setxkbmap", *layout_args(layout))
            session.num_lock_on()
            keyboard = Keyboard(session.output("xkbcomp", "-xkb", session.env["DISPLAY"], "-"), chars)
            plan = plan_layout(keyboard, compose)
            phrases = phrases_for(plan)
            keypad_plan = {char: ([stroke], char) for char, stroke in keyboard.keypad.items()}
            if set(KEYPAD_PHRASE) - {" "} <= set(keypad_plan):
                phrases.append(KEYPAD_PHRASE)
            outcome = Outcome()
            skipped = [c for c in TESTED if plan.get(c) is None and (c != "kp" or KEYPAD_PHRASE not in phrases)]
            for char in skipped:
                outcome.cells[char] = "skip"
            run_dir = os.path.join(work, layout.replace("(", "-").replace(")", ""))
            os.mkdir(run_dir)
            session.run(check, "--prepare", run_dir)
            with open(os.path.join(run_dir, "PROVERBE.PLX"), "w", encoding="utf-8", newline="\r\n") as phrase_file:
                phrase_file.write("@Claviers\n" + "\n".join(phrases) + "\n")
            if kind == "window":
                frontend = WindowFrontend(session, palimex, check, run_dir)
            elif kind == "terminal":
                frontend = TerminalFrontend(session, palimex, check, run_dir)
            else:
                frontend = ProxiedTerminal(kind, session, palimex, check, run_dir)
            try:
                train(session, frontend, plan, keypad_plan, phrases, outcome)
            finally:
                frontend.stop()
            print(f"{layout} ({frontend.name}): {sum(len(reading(p)) for p in phrases)} letters typed"
                  + (f"; cannot type {' '.join(skipped)}" if skipped else ""), flush=True)
            for detail in outcome.details:
                print(f"  {detail}", flush=True)
            failed = failed or bool(outcome.details)
            results.append((layout, outcome.cells))
    finally:
        session.close()
        shutil.rmtree(work, ignore_errors=True)
    if failed:
        print_table(results)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
