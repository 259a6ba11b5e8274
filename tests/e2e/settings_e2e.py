"""Settings kept between runs of the real program: Medium picked in "New game…" is the dialog's choice
at the next start; a first run that the player did not move or resize keeps no window place; the
size and place the player gives the window (through the window system) are where it opens next time."""

import configparser
import os
import subprocess
import sys

import pyatspi

from desktop_session import WINDOW_TITLE, Program, find_where, keys, wait_for, window_visible

SETTINGS = os.path.join(os.environ["XDG_CONFIG_HOME"], "jigsaw", "jigsaw.conf")


def kept():
    settings = configparser.ConfigParser(interpolation=None)
    settings.read(SETTINGS)
    return settings


def board_window():
    """The board window, once it is on the screen."""
    return wait_for("the board window on the screen", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", WINDOW_TITLE],
        capture_output=True, text=True, timeout=10).stdout.split())[0]


def geometry_of(window):
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                              capture_output=True, text=True, timeout=10).stdout
    values = dict(line.split("=") for line in geometry.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def client_size(window):
    return geometry_of(window)[2:]


def open_new_game(program):
    subprocess.run(["xdotool", "windowactivate", "--sync", board_window()], check=True, capture_output=True, timeout=10)
    keys("ctrl+n")
    wait_for("the new-game dialog", lambda: window_visible("New game"))
    return lambda kind: wait_for(f"the choice {kind}", lambda: find_where(
        program.app, "radio button", lambda name: name.startswith(kind)))


def main():
    binary = sys.argv[1]
    assert not os.path.exists(SETTINGS), "the test's config folder is not empty"

    program = Program(binary)
    try:
        first_size = client_size(board_window())
        choice = open_new_game(program)
        choice("Medium").queryAction().doAction(0)
        wait_for("Medium chosen", lambda: choice("Medium").getState().contains(pyatspi.STATE_CHECKED))
        keys("Return")
        program.exit_from_menu(game_in_progress=True)
    finally:
        program.kill()
    settings = kept()
    assert settings.get("level", "kind", fallback=None) == "Medium", f"the level kept: {dict(settings.items('level'))}"
    assert not settings.has_section("window"), \
        f"a first run that the player did not move or resize kept a place: {dict(settings.items('window'))}"

    program = Program(binary)
    try:
        # The game the first start left is kept; these starts are about the settings.
        program.answer_question("Continue the unfinished game?", "No")
        window = board_window()
        assert client_size(window) == first_size, f"the second start opened at {client_size(window)}, not {first_size}"
        choice = open_new_game(program)
        assert choice("Medium").getState().contains(pyatspi.STATE_CHECKED), "the dialog does not show Medium"
        keys("Escape")
        wait_for("the dialog closed", lambda: not window_visible("New game"))
        # The player makes the window larger.
        subprocess.run(["xdotool", "windowsize", "--sync", window, "700", "560"], check=True, capture_output=True,
                       timeout=10)
        wait_for("the size kept", lambda: kept().get("window", "width", fallback=None) == "700", timeout=10)
        # And drags it elsewhere (--sync: until the window stands there).
        before = geometry_of(window)
        subprocess.run(["xdotool", "windowmove", "--sync", window, "150", "120"], check=True, capture_output=True,
                       timeout=10)
        wait_for("the place kept", lambda: kept().has_option("window", "x"), timeout=10)
        moved = geometry_of(window)
        assert moved[:2] != before[:2], f"the window did not move from {before}"
        program.exit_from_menu()
    finally:
        program.kill()

    program = Program(binary)
    try:
        opened = geometry_of(board_window())
        assert opened == moved, f"the third start opened at {opened}, the player left it at {moved}"
        program.exit_from_menu()
    finally:
        program.kill()
    print("settings kept: the level, and only the size and place the player gave the window")


if __name__ == "__main__":
    main()
