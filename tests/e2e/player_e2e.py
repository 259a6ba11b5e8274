"""A player's game from end to end: scramble the built-in picture through the menu, work out from the
screen which block every cell shows, check that against the solution window, put every block back in
its home cell with real mouse drags, see on screen that the picture is whole again and read "Solved" in
the game strip, then take the last move back with Ctrl+Z and see the board unsolved again."""

import os
import subprocess
import sys
import time

from desktop_session import (Program, Screenshot, cells_clear_of, close_window, compare_cell, find, find_named,
                             game_strip, picture_file, program_window, solve_with_drags, text_of, wait_for)

ROWS, COLUMNS = 4, 3
CELL_W, CELL_H, LINE = 150, 75, 1


def difference(shot, origin, cell, picture, block):
    """Mean difference per colour channel between a cell on screen and a block of the picture."""
    return compare_cell(shot, origin, cell, picture, block)[1]


def read_board(shot, origin, picture):
    """Which block every cell shows, as {cell: block}, each block found by the closest match."""
    blocks = [(c, r) for r in range(ROWS) for c in range(COLUMNS)]
    shown = {}
    for cell in blocks:
        ranked = sorted((difference(shot, origin, cell, picture, block), block) for block in blocks)
        (best, block), (second, _) = ranked[0], ranked[1]
        assert best < 4, f"cell {cell} looks like no block of the picture (closest differs by {best:.1f})"
        assert second > 3 * best + 8, f"cell {cell} could be {block} or another block ({best:.1f}, {second:.1f})"
        shown[cell] = block
    assert sorted(shown.values()) == sorted(blocks), "a block is shown twice: " + repr(shown)
    return shown


def listing(shown):
    """The solution window's text for an arrangement: per picture row, the cell number of each block."""
    cell_of = {block: cell[1] * COLUMNS + cell[0] + 1 for cell, block in shown.items()}
    return "\n".join("".join(f"{cell_of[(x, y)]}," for x in range(COLUMNS)) for y in range(ROWS))


def main():
    binary, picture_path, shots = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(shots, exist_ok=True)
    picture = picture_file(picture_path)
    assert picture[:2] == (450, 300), "the built-in picture is 450 x 300"

    program = Program(binary)
    try:
        x, y, _, _ = program.extents("filler", "Board cells")
        origin = (x, y)
        solved = {(c, r): (c, r) for r in range(ROWS) for c in range(COLUMNS)}
        assert read_board(Screenshot(), origin, picture) == solved, "the board does not start solved"

        # Scramble; on the rare scramble that lands in solved order, scramble again.
        for _ in range(5):
            program.menu("Grid", "Randomize", "No rotation")
            time.sleep(0.7)
            shot = Screenshot(os.path.join(shots, "player-scrambled.png"))
            shown = read_board(shot, origin, picture)
            if shown != solved:
                break
        misplaced = sum(1 for cell, block in shown.items() if cell != block)
        assert misplaced >= 2, "the scramble left the board solved"

        # The solution window agrees with what the screen shows.
        program.menu("Image", "Show Solution")
        window = program_window(program, "Puzzle solution")
        memo = wait_for("the solution listing", lambda: find(window, "text", "Solution"))
        assert text_of(memo) == listing(shown), f"the solution window says {text_of(memo)!r}"
        Screenshot(os.path.join(shots, "player-solution.png"))
        close_window("Puzzle solution")
        time.sleep(0.5)

        # Every block into its home cell, one swap at a time.
        drags = solve_with_drags(origin, shown, CELL_W, CELL_H, LINE)

        # The win lights the board up for a moment; then every cell the result banner leaves free shows
        # its home.
        banner = wait_for("the result banner", lambda: find_named(program.frame, "Result"))
        time.sleep(1.5)
        shot = Screenshot(os.path.join(shots, "player-solved.png"))
        free = cells_clear_of(banner, origin, list(solved), CELL_W, CELL_H, LINE)
        assert len(free) >= ROWS * COLUMNS // 2, f"the banner covers too much of the board: {free}"
        for cell in free:
            assert difference(shot, origin, cell, picture, cell) < 4, f"cell {cell} does not show its home"
        said = wait_for("the game strip to say Solved", lambda: game_strip(program).startswith("Solved") and game_strip(program))
        expected = f"Solved: {drags} move{'' if drags == 1 else 's'} (fewest {drags}) in "
        assert said.startswith(expected), f"the game strip says {said!r}"

        # Ctrl+Z takes the last swap back: two cells hold each other's blocks again.
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Jigsaw puzzle game for memory exercise",
                        "windowactivate", "--sync"], check=True, capture_output=True, timeout=10)
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+z"], check=True)
        wait_for("the game strip to leave Solved", lambda: not game_strip(program).startswith("Solved"))
        after = game_strip(program)
        assert f": {drags - 1} move" in after, f"after Ctrl+Z the game strip says {after!r}"
        time.sleep(0.5)
        shot = Screenshot(os.path.join(shots, "player-undone.png"))
        undone = read_board(shot, origin, picture)
        wrong = sorted(cell for cell, block in undone.items() if cell != block)
        assert len(wrong) == 2 and undone[wrong[0]] == wrong[1] and undone[wrong[1]] == wrong[0], \
            f"after Ctrl+Z the board shows {undone!r}"

        # The last move taken back leaves the game in progress: Exit keeps it for the next start.
        program.exit_from_menu(game_in_progress=True)
    finally:
        program.kill()
    print(f"end-to-end: {misplaced} blocks scrambled, read from the screen, put back with {drags} drags, "
          f"\"{said}\" read from the game strip, the last drag taken back with Ctrl+Z")


if __name__ == "__main__":
    main()
