"""The board as a person meets it: the built-in picture in 4 rows and 3 columns with grey lines, a
swap by dragging one cell onto another, and leaving through the menu."""

import os
import sys
import time

import re
import subprocess

from desktop_session import (WINDOW_TITLE, Program, Screenshot, compare_cell, drag, find_named, keys, picture_file,
                             wait_for)

CELL_W, CELL_H, LINE = 150, 75, 1
GREY = (128, 128, 128)


def block_matches(shot, origin, cell, picture, block, tolerance=6):
    """Whether the cell on screen shows the block of the picture."""
    return compare_cell(shot, origin, cell, picture, block)[0] <= tolerance


def icon_sizes(window):
    """The sizes of the icon a window gives the desktop (_NET_WM_ICON: width, height, then the pixels,
    for each size)."""
    listed = subprocess.run(["xprop", "-id", window, "-notype", "32c", "_NET_WM_ICON"],
                            capture_output=True, text=True, timeout=10).stdout
    numbers = [int(n) for n in re.findall(r"\d+", listed.partition("=")[2])]
    sizes, at = [], 0
    while at + 1 < len(numbers):
        width, height = numbers[at], numbers[at + 1]
        sizes.append((width, height))
        at += 2 + width * height
    return sizes


def main():
    binary, picture_path, shots = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(shots, exist_ok=True)
    picture = picture_file(picture_path)
    assert picture[:2] == (450, 300), "the built-in picture is 450 x 300"

    program = Program(binary)
    try:
        assert program.control("label", "size 450x300")
        # The desktop gets the program's icon in every size it is drawn in.
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", WINDOW_TITLE], capture_output=True,
                                text=True, timeout=10).stdout.split()[0]
        every_size = {(side, side) for side in (16, 22, 24, 32, 48, 64, 128, 256)}
        wait_for("the window's icon in every size", lambda: every_size <= set(icon_sizes(window)))
        x, y, w, h = program.extents("filler", "Board cells")
        origin = (x, y)
        shot = Screenshot(os.path.join(shots, "board-start.png"))

        for row in range(4):
            for col in range(3):
                assert block_matches(shot, origin, (col, row), picture, (col, row)), \
                    f"cell ({col}, {row}) does not show its block of the built-in picture"
        for k in range(1, 4):
            line_x = x + k * (CELL_W + LINE) - 1
            for py in range(y, y + 4 * (CELL_H + LINE) - 1, 13):
                assert shot.pixel(line_x, py) == GREY, f"no grey line at x = {line_x - x}"
            line_y = y + k * (CELL_H + LINE) - 1
            for px in range(x, x + 3 * (CELL_W + LINE) - 1, 17):
                assert shot.pixel(px, line_y) == GREY, f"no grey line at y = {line_y - y}"

        # Drag the top-left cell onto the bottom-right one.
        def centre(col, row):
            return (x + col * (CELL_W + LINE) + CELL_W // 2, y + row * (CELL_H + LINE) + CELL_H // 2)
        drag(*centre(0, 0), *centre(2, 3))
        time.sleep(0.5)
        shot = Screenshot(os.path.join(shots, "board-swapped.png"))
        assert block_matches(shot, origin, (0, 0), picture, (2, 3)), "the swapped block is not in the first cell"
        assert block_matches(shot, origin, (2, 3), picture, (0, 0)), "the first block is not in the last cell"
        assert block_matches(shot, origin, (1, 1), picture, (1, 1)), "a cell not involved changed"

        # F10 and Escape, and F10 and a command whose box is closed with Escape: each time the arrow
        # keys still move the board's current cell, read from the board's accessible description.
        board = wait_for("the board", lambda: find_named(program.frame, "Board"))
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", WINDOW_TITLE, "windowactivate", "--sync"],
                       check=True, capture_output=True, timeout=10)
        time.sleep(0.3)
        for column, steps in ((2, ("F10", "Escape")), (3, ("F10", "Down", "Return", "Escape"))):
            keys(*steps, "Right")
            wait_for(f"the current cell to move to column {column} after {' '.join(steps)}",
                     lambda: re.match(rf"C{column} +R1\b", board.description or ""))

        program.exit_from_menu()
    finally:
        program.kill()
    print("end-to-end: board shown with its icon in every size, swap seen on screen, the keys back on the board after F10, exit through the menu")


if __name__ == "__main__":
    main()
