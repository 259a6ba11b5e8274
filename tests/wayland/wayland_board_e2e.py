"""The program as a native Wayland client on a headless Weston, with no X server anywhere: the board
window comes up (seen on the accessibility bus), Help › About gives the version that `jigsaw --version`
gives, and the "Exit" of the menu bar ends the program cleanly."""

import subprocess
import sys

import pyatspi

from desktop_session import WINDOW_TITLE, Program, find, program_window, text_of, wait_for

binary = sys.argv[1]
version = subprocess.run([binary, "--version"], check=True, capture_output=True, text=True).stdout.split()[-1]
program = Program(binary, platform="wayland")
try:
    assert program.frame.name == WINDOW_TITLE
    cells = program.control("filler", "Board cells")
    wait_for("the board's cells on screen", lambda: cells.getState().contains(pyatspi.STATE_SHOWING))
    program.menu("Help", "About")
    about = text_of(wait_for("the About text", lambda: find(program_window(program, "About"), "text", "About")))
    assert "Version " + version in about, f"About says {about!r}"
    program.menu("Exit")
    code = program.wait_for_exit(timeout=15)
    assert code == 0, f"the program ended with {code}"
    print("The board came up on Weston and the program ended cleanly; version", version)
finally:
    program.kill()
