"""A game from "New game…" to the result banner: Ctrl+N and Enter start Easy (3 x 3), the whole
picture is on screen during the look with nothing over it, the board is scrambled after it, one peek is taken ("Show Actual
num"), the block in every cell is read from the board's accessible description with the arrow keys,
every block is put home with real drags, and the banner is read over the accessibility bus."""

import os
import sys
import time

from desktop_session import (Program, Screenshot, blocks_on_board, compare_cell, find_where, game_strip,
                             new_game_with_enter, picture_file, solve_with_drags, wait_for)

SIZE = 3
CELL_W, CELL_H, LINE = 150, 100, 1


def shows_home(shot, origin, picture, cell):
    return compare_cell(shot, origin, cell, picture, cell, CELL_W, CELL_H, LINE)[1] < 4


def main():
    binary, picture_path, shots = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(shots, exist_ok=True)
    picture = picture_file(picture_path)
    cells = [(c, r) for r in range(SIZE) for c in range(SIZE)]

    program = Program(binary)
    try:
        new_game_with_enter()
        wait_for("the look", lambda: game_strip(program).startswith("Easy: Memorise: "))
        x, y, _, _ = program.extents("filler", "Board cells")
        origin = (x, y)
        shot = Screenshot(os.path.join(shots, "new-game-look.png"))
        # The countdown stands in the strip: nothing lies over the board, and every cell shows its home.
        board_view = program.control("filler", "Board cells")
        assert find_where(board_view, "label", lambda name: name.startswith("Memorise: ")) is None, \
            "the countdown lies over the board"
        for cell in cells:
            assert shows_home(shot, origin, picture, cell), f"cell {cell} does not show its home during the look"

        wait_for("the look to end", lambda: " moves (fewest " in game_strip(program), timeout=20)
        time.sleep(0.5)
        shot = Screenshot(os.path.join(shots, "new-game-scrambled.png"))
        assert sum(not shows_home(shot, origin, picture, cell) for cell in cells) >= 2, "the board is not scrambled"

        # One peek: the block numbers.
        program.menu("Image", "Show Actual num")
        wait_for("one peek in the strip", lambda: game_strip(program).endswith(" 1 peek"))
        program.menu("Image", "Don't show nums")

        # The block in every cell, from the board's description, moving the current cell with the keys.
        shown = blocks_on_board(program, SIZE)
        assert sorted(shown.values()) == sorted(cells), f"the descriptions name every block once: {shown}"
        drags = solve_with_drags(origin, shown, CELL_W, CELL_H, LINE)

        text = wait_for("the result banner",
                        lambda: find_where(program.frame, "label", lambda name: name.startswith("Solved: Easy")))
        said = text.name
        Screenshot(os.path.join(shots, "new-game-won.png"))
        expected = f"{drags} move{'' if drags == 1 else 's'} (fewest {drags})"
        assert expected in said, f"the banner says {said!r}, not {expected!r}"
        assert "1 peek" in said, f"the banner says {said!r}"

        program.exit_from_menu()
    finally:
        program.kill()
    print(f"end-to-end: a new game with Enter, the whole picture during the look, scrambled after it, solved with "
          f"{drags} drags read from the board's descriptions, \"{said}\" read from the banner")


if __name__ == "__main__":
    main()
