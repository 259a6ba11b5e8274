"""The keys of a game reach the board after the player touched R: a click into the R box, Ctrl+N and
Enter start Easy, Space ends the look, and the Down arrow moves the current cell one row down (read from
the board's accessible description) while the game goes on, instead of dividing the board anew."""

import os
import re
import subprocess
import sys

import pyatspi

from desktop_session import (WINDOW_TITLE, Program, Screenshot, click, extents, find_named, game_strip, keys, wait_for,
                             window_visible)


def current_cell(board):
    said = wait_for("the board's description", lambda: re.match(r"C(\d+) R(\d+):", board.description or ""))
    return int(said.group(1)), int(said.group(2))


def main():
    binary, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)

    program = Program(binary)
    try:
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", WINDOW_TITLE, "windowactivate", "--sync"],
                       check=True, capture_output=True, timeout=10)
        # A click into the text of the R box, clear of its arrows: the box has the keys now.
        rows = program.control("spin button", "Rows")
        x, y, w, h = extents(rows)
        click(x + w // 4, y + h // 2)
        wait_for("the R box to have the keys", lambda: rows.getState().contains(pyatspi.STATE_FOCUSED))

        keys("ctrl+n")
        wait_for("the new-game dialog", lambda: window_visible("New game"))
        keys("Return")
        wait_for("the look", lambda: game_strip(program).startswith("Easy: Memorise: "))
        keys("space")
        wait_for("Space to end the look", lambda: " moves (fewest " in game_strip(program), timeout=5)

        board = wait_for("the board", lambda: find_named(program.frame, "Board"))
        column, row = current_cell(board)
        step, expected = ("Down", row + 1) if row < 3 else ("Up", row - 1)
        keys(step)
        wait_for(f"{step} to move the current cell to row {expected}",
                 lambda: current_cell(board) == (column, expected), timeout=5)
        Screenshot(os.path.join(shots, "game-keys-moved.png"))
        strip = game_strip(program)
        assert strip.startswith("Easy: ") and " moves (fewest " in strip, f"the game ended: the strip says {strip!r}"

        program.exit_from_menu(game_in_progress=True)
    finally:
        program.kill()
    print(f"end-to-end: after a click into R, Space ended the look and {step} moved the current cell from row "
          f"{row} to row {expected}; the game went on (\"{strip}\")")


if __name__ == "__main__":
    main()
