"""A game played by ear: Orca runs on the test's accessibility bus and everything checked is what it
says (its debug file's "SPEECH OUTPUT" lines; no sound device, no speech service). An Easy game is
started from the keyboard; the look and the scramble are heard; the arrangement is learnt by walking
every cell with the arrows and hearing each one; every block is put home with Space, the arrows and
Space, each arrow heard with its cell and each swap with both cells; a half turn is heard and turned
back; the win and the result banner are heard, and asked for, the current cell and the game's status.
Then a Recall game: a face-down cell is heard as face down, and picked up it tells its block. "How to
play" is heard in full when it opens."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from desktop_session import Program, wait_for

SIZE = 3  # Easy: 3 x 3 blocks


def keys(*names):
    """Key presses to the window that has the keyboard, without waiting: the test waits for what Orca
    says instead."""
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def no_other_screen_reader():
    """Orca refuses to start while another Orca of this user runs: a run side by side waits its turn."""
    mine = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True).stdout
    return not mine.strip()


# Orca writes its debug file through a buffer, so that a line spoken may wait there for more to come:
# Orca run with that file written line by line, so that each line is there to be read when spoken.
ORCA_LINE_BY_LINE = """
import builtins, runpy, sys
orca, log = sys.argv[1], sys.argv[2]
plain_open = builtins.open
def open_line_by_line(file, mode="r", *args, **kwargs):
    if file == log:
        kwargs["buffering"] = 1
    return plain_open(file, mode, *args, **kwargs)
builtins.open = open_line_by_line
sys.argv = [orca, "--debug-file=" + log]
runpy.run_path(orca, run_name="__main__")
"""


class Orca:
    """Orca on the test's accessibility bus, with settings of its own (speech on, the default
    speech server absent), its speech read from its debug file."""

    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="orca-e2e-")
        self.log = os.path.join(self.home, "orca-debug.out")
        wait_for("no other Orca of this user", no_other_screen_reader, timeout=120)
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   XDG_DATA_HOME=os.path.join(self.home, "data"), GSETTINGS_BACKEND="memory")
        self.process = subprocess.Popen([sys.executable, "-c", ORCA_LINE_BY_LINE, shutil.which("orca"), self.log],
                                        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.read = 0  # speech lines already matched
        self.wait("Orca to start", r"Screen reader on\.", timeout=60)

    def said(self):
        """Every line Orca has spoken so far."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return []
        # A line spoken may hold line breaks: it ends where the voice's settings follow it.
        return re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", text, re.S)

    def wait(self, what, pattern, timeout=15):
        """The first line spoken after the last one matched that matches pattern (a regular expression
        searched in the line); the lines before it are passed over."""
        def heard():
            lines = self.said()
            for index in range(self.read, len(lines)):
                found = re.search(pattern, lines[index], re.S)
                if found:
                    self.read = index + 1
                    return found
            return None
        try:
            return wait_for(what, heard, timeout)
        except AssertionError:
            raise AssertionError(f"Orca did not say {what} ({pattern!r}); it said lately: {self.said()[-20:]}")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if os.environ.get("KEEP_ORCA_LOG"):
            print("Orca's debug file:", self.log)
        else:
            shutil.rmtree(self.home, ignore_errors=True)


CELL = r"C(\d) R(\d): "


def cell_said(found, at=0):
    """(column, row) of a spoken cell sentence, counted from 0."""
    return int(found.group(at + 1)) - 1, int(found.group(at + 2)) - 1


def block_said(found, at=2):
    return int(found.group(at + 1)) - 1, int(found.group(at + 2)) - 1


def name(cell):
    return f"C{cell[0] + 1} R{cell[1] + 1}"


def arrow_to(orca, current, target, picked=None):
    """Moves the current cell with the arrows, hearing each cell as it is reached; returns the target."""
    while current != target:
        column, row = current
        if column != target[0]:
            step, current = ("Right", (column + 1, row)) if target[0] > column else ("Left", (column - 1, row))
        else:
            step, current = ("Down", (column, row + 1)) if target[1] > row else ("Up", (column, row - 1))
        keys(step)
        tail = rf", picked up {name(picked)}" if picked else r"(?!.*picked up)"
        orca.wait(f"{step} to {name(current)}", rf"^notification {name(current)}: block of C\d R\d.*{tail}")
    return current


def play_easy(orca):
    keys("ctrl+n")
    orca.wait("the new-game dialog", r"New game dialog")
    keys("Return")
    orca.wait("the look", r"^notification Easy: memorise the picture: 10 seconds\b")
    orca.wait("the board back with the keys", r"^Board\.$")
    keys("space")
    found = orca.wait("the scramble", rf"^notification 9 blocks scrambled\. {CELL}block of C(\d) R(\d)")
    current = cell_said(found)
    shown = {current: block_said(found)}

    # Every cell heard once, in rows from the current one (the game starts on the first cell).
    assert current == (0, 0), f"the game starts on {name(current)}"
    for row in range(SIZE):
        columns = range(SIZE) if row % 2 == 0 else reversed(range(SIZE))
        for column in columns:
            if (column, row) == current:
                continue
            step = "Down" if column == current[0] else ("Right" if column > current[0] else "Left")
            keys(step)
            found = orca.wait(f"{step} to {name((column, row))}",
                              rf"^notification {name((column, row))}: block of C(\d) R(\d)(, home)?\.?$")
            current = (column, row)
            shown[current] = (int(found.group(1)) - 1, int(found.group(2)) - 1)
            assert bool(found.group(3)) == (shown[current] == current), f"home said wrongly: {found.group(0)}"
    assert sorted(shown.values()) == sorted(shown), f"a block heard twice: {shown}"

    # R asks for square cells (the built-in picture's are oblong); Shift+R turns half way, and back.
    keys("r")
    orca.wait("why R does not turn", r"^notification Quarter turns need square cells")
    keys("shift+r")
    orca.wait("the half turn", rf"^notification {name(current)}: block of {name(shown[current])}, turned half way")
    keys("shift+r")
    orca.wait("the turn back", rf"^notification {name(current)}: block of {name(shown[current])}(, home)?\.?$")

    swaps = 0
    for row in range(SIZE):
        for column in range(SIZE):
            home = (column, row)
            if shown[home] == home:
                continue
            holder = next(cell for cell, block in shown.items() if block == home)
            current = arrow_to(orca, current, holder)
            keys("space")
            orca.wait(f"{name(holder)} picked up", rf"^notification {name(holder)}: block of {name(home)}, picked up {name(holder)}")
            current = arrow_to(orca, current, home, picked=holder)
            keys("space")
            shown[holder], shown[home] = shown[home], shown[holder]
            swaps += 1
            other = rf"{name(holder)}: block of {name(shown[holder])}(, home)?"
            swapped = orca.wait(f"the swap of {name(holder)} and {name(home)}",
                                rf"^notification (Solved in .*\. )?{name(home)}: block of {name(home)}, home\. {other}\.?$")
    moves = swaps + 2  # the half turn and its way back count as moves
    # The winning swap is told after the win.
    found = re.match(rf"^notification Solved in {moves} moves; the fewest was (\d+); 0 peeks; a new best for Easy\. ",
                     swapped.group(0))
    assert found, f"the win was told as {swapped.group(0)!r}"
    fewest = int(found.group(1))
    assert fewest == swaps, f"the fewest is {fewest}, {swaps} swaps were played, each putting a block home"
    orca.wait("the result banner", rf"^notification Solved: Easy\. Score \d+: {moves} moves \(fewest {fewest}\).*"
                                   r"The best of this run for this level\..*Buttons: Next level, Again")

    # Asked, Orca reads the board with its current cell ("where am I"), and the game from the window's
    # status bar (Orca's status-bar command: Orca+KP_Enter twice).
    keys("KP_Enter")
    orca.wait("where the player is", rf"^Board {name(current)}: block of {name(current)}, home\.?$")
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Insert+KP_Enter", "Insert+KP_Enter"], check=True)
    orca.wait("the game from the status bar", rf"^Solved: {moves} moves \(fewest {fewest}\) in \d+:\d\d, 0 peeks \(Easy\)")
    return moves


def recall_face_down(orca):
    keys("ctrl+n")
    orca.wait("the new-game dialog", r"New game dialog")
    keys("Down", "Down", "Down")
    orca.wait("Recall chosen", r"^Recall \(4 x 4")
    keys("Return")
    orca.wait("the look", r"^notification Recall: memorise the picture: 10 seconds\b")
    orca.wait("the board back with the keys", r"^Board\.$")
    keys("space")
    found = orca.wait("the scramble", rf"^notification 16 blocks scrambled; each cell is face down until its block is "
                                      rf"home and upright\. {CELL}(face down|block of C\d R\d, home)")
    current = cell_said(found)
    # The first cell heard face down, along the first row and back along the second.
    path = [(c, 0) for c in range(1, 4)] + [(c, 1) for c in reversed(range(4))]
    while found.group(3) != "face down":
        target = path.pop(0)
        keys("Right" if target[1] == current[1] else "Down")
        found = orca.wait(f"the cell {name(target)}", rf"^notification ({name(target)}): (face down|block of C\d R\d, home)")
        found = re.match(rf"{CELL}(face down|.*)", found.group(1) + ": " + found.group(2))
        current = target
    keys("space")
    orca.wait("the face-down block picked up", rf"^notification {name(current)}: block of C\d R\d, picked up {name(current)}")
    keys("Escape")
    # Its block seen and put back without a move: a peek.
    orca.wait("the block put back face down", rf"^notification 1 peek so far\. {name(current)}: face down\.?$")
    return current


def main():
    binary = sys.argv[1]
    pyatspi.Registry.getDesktop(0)  # the accessibility bus and its registry up before Orca
    orca = Orca()
    program = None
    try:
        program = Program(binary)
        orca.wait("the board window", r"^Jigsaw puzzle game for memory exercise")
        orca.wait("the board with the keys", r"^Board\.$")
        moves = play_easy(orca)
        face_down = recall_face_down(orca)
        keys("F1")
        orca.wait("How to play in full", r"^notification How to play\. The picture is cut into blocks.*"
                                         r"F10: the menu bar; F1: this help\. Escape or Enter closes this window\.$")
    finally:
        orca.stop()
        if program:
            program.kill()
    print(f"end-to-end by ear: an Easy game heard through Orca and won in {moves} moves; in Recall "
          f"{name(face_down)} heard face down and its block when picked up; How to play heard in full")


if __name__ == "__main__":
    main()
