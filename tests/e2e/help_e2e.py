"""Help › How to play and Help › About, chosen by their captions over the accessibility bus as a screen
reader user would, and their texts read back the same way; F1 brings the rules back after closing."""

import subprocess
import sys

import pyatspi

from desktop_session import Program, close_window, find, program_window, text_of, wait_for

binary = sys.argv[1]
version = subprocess.run([binary, "--version"], check=True, capture_output=True, text=True).stdout.split()[-1]
program = Program(binary)
try:
    program.menu("Help", "How to play")
    window = program_window(program, "How to play")
    rules = text_of(wait_for("the rules", lambda: find(window, "text", "How to play")))
    for part in ("Drag a cell onto another cell to swap their blocks", "Right-click a cell to turn its block",
                 "Space or Enter", "Shift+R", "Menu key or Shift+F10", "Ctrl+Z"):
        assert part in rules, f"the rules do not say {part!r}: {rules!r}"
    close_window("How to play")
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "Jigsaw puzzle game for memory exercise",
                    "windowactivate", "--sync"], check=True, capture_output=True, timeout=20)
    wait_for("the board window active", lambda: program.frame.getState().contains(pyatspi.STATE_ACTIVE))
    subprocess.run(["xdotool", "key", "F1"], check=True)
    window = program_window(program, "How to play")
    assert text_of(find(window, "text", "How to play")) == rules
    close_window("How to play")

    program.menu("Help", "About")
    about = text_of(wait_for("the About text", lambda: find(program_window(program, "About"), "text", "About")))
    for part in ("Jigsaw puzzle game for memory exercise", "Version " + version,
                 "GNU General Public License, version 2 or later", "\"LadyBird\" by Charles Barbin"):
        assert part in about, f"About does not say {part!r}: {about!r}"
    print("Help read back over the accessibility bus; version", version)
finally:
    program.kill()
