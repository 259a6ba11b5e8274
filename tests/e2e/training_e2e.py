"""A training session as a person plays it: Ctrl+T starts it at step 1 (a new player), Space ends the
look, the blocks are read from the board's descriptions and put home with real drags in the fewest
moves; the banner says the step went up, and after "Next game", clicked with the mouse, the game strip
read over the accessibility bus shows step 2 as the session's second game."""

import subprocess
import sys

from desktop_session import (WINDOW_TITLE, Program, blocks_on_board, centre_of, click, find, find_where,
                             game_strip, keys, solve_with_drags, wait_for)

SIZE = 3
CELL_W, CELL_H, LINE = 150, 100, 1


def strip_starting(program, start):
    """The game strip's text once it starts with start."""
    return wait_for(f"the game strip to read {start!r}",
                    lambda: (lambda text: text if text.startswith(start) else None)(game_strip(program)))


def main():
    binary = sys.argv[1]
    program = Program(binary)
    try:
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", WINDOW_TITLE, "windowactivate", "--sync"],
                       check=True, capture_output=True, timeout=10)
        keys("ctrl+t")
        first = strip_starting(program, "Step 1: 3 x 3, look 10 s; game 1 of 5")
        keys("space")
        wait_for("the look to end", lambda: " moves (fewest " in game_strip(program), timeout=30)
        x, y, _, _ = program.extents("filler", "Board cells")
        drags = solve_with_drags((x, y), blocks_on_board(program, SIZE), CELL_W, CELL_H, LINE)
        banner = wait_for("the result banner",
                          lambda: find_where(program.frame, "label", lambda name: name.startswith("Solved: ")))
        assert "Step 1: 3 x 3, look 10 s \u2014 one step up" in banner.name, banner.name
        assert f"{drags} moves (fewest {drags})" in banner.name, f"{banner.name!r} after {drags} drags"

        click(*centre_of(wait_for("the button Next game", lambda: find(program.frame, "push button", "Next game"))))
        second = strip_starting(program, "Step 2: 3 x 4, look 10 s; game 2 of 5")
        program.exit_from_menu(game_in_progress=True)
    finally:
        program.kill()
    print(f"end-to-end: training started as {first!r}, won cleanly with {drags} drags, "
          f"the second game is {second!r}")


if __name__ == "__main__":
    main()
