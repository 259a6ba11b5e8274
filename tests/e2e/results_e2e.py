"""Results over two runs of the program: an Easy game is won (the blocks read from the board's
descriptions, put home with real drags), the program ends; started again with the same data folder,
Game › Results lists that game, and the table of the progress chart's figures has today's point, both
read over the accessibility bus."""

import os
import sys
import time

import pyatspi

from desktop_session import (Program, blocks_on_board, find, find_named, find_where, game_strip, new_game_with_enter,
                             program_window, solve_with_drags, wait_for)

SIZE = 3
CELL_W, CELL_H, LINE = 150, 100, 1


def table_rows(table):
    """Every row of an accessible table as the texts of its cells, with its column headers."""
    cells = table.queryTable()
    headers = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
    return headers, [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)] for r in range(cells.nRows)]


def win_easy_game(program):
    new_game_with_enter()
    wait_for("the look to end", lambda: " moves (fewest " in game_strip(program), timeout=30)
    x, y, _, _ = program.extents("filler", "Board cells")
    drags = solve_with_drags((x, y), blocks_on_board(program, SIZE), CELL_W, CELL_H, LINE)
    banner = wait_for("the result banner",
                      lambda: find_where(program.frame, "label", lambda name: name.startswith("Solved: Easy")))
    return drags, banner.name


def main():
    binary = sys.argv[1]
    # Both runs record into the data folder that run_e2e.sh made for this test.
    assert os.environ.get("XDG_DATA_HOME"), "no data folder of the test's own"
    program = Program(binary)
    try:
        drags, said = win_easy_game(program)
        program.exit_from_menu()
    finally:
        program.kill()

    program = Program(binary)
    try:
        program.menu("Game", "Results")
        window = program_window(program, "Results")
        headers, games = table_rows(wait_for("the games", lambda: find(window, "table", "Recorded games")))
        assert len(games) == 1, f"Results lists {games}"
        game = dict(zip(headers, games[0]))
        assert game["Level"] == "Easy" and game["Outcome"] == "Won", game
        assert game["Moves"] == str(drags), f"{game} after {drags} drags"
        assert game["Time"] in said, f"the game's time {game['Time']} is not the banner's: {said!r}"

        tab = wait_for("the Progress tab", lambda: find(window, "page tab", "Progress"))
        tab.queryAction().doAction(0)
        figures = wait_for("the progress figures", lambda: find(window, "table", "Progress figures"))
        wait_for("the figures on screen", lambda: figures.getState().contains(pyatspi.STATE_SHOWING))
        # The chart itself, drawn by its module, not a sentence in its place.
        chart = wait_for("the progress chart", lambda: find_named(window, "Progress chart"))
        assert chart.getRoleName() != "label", "a sentence stands in the chart's place"
        headers, days = table_rows(figures)
        assert len(days) == 1, f"the chart's figures are {days}"
        today = dict(zip(headers, days[0]))
        assert today["Games"] == "1" and today["Won"] == "1", today
        assert today["Median time"] == game["Time"], today
        assert str(time.localtime().tm_mday) in today["Day"], today
        program.exit_from_menu()
    finally:
        program.kill()
    print(f"end-to-end: an Easy game won with {drags} drags, listed by Results in the next run ({game}), "
          f"today's point of the chart read as {today}")


if __name__ == "__main__":
    main()
