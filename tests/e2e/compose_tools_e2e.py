"""The composition tools as a person uses them, all through the menus by caption and the real mouse and
keyboard: a picture put on the clipboard with xclip is inserted into a slot of "Combine Pictures"
through the slot menu of a right click, "Ok Done" makes the mosaic the board's picture; in "Random
Block" a rectangle dragged in "draw" mode is moved elsewhere in "move" mode and copied to the
clipboard while the board keeps its picture; "Serialize(Scatter)" lays the board's blocks on two rows,
sends them to the clipboard and hands them to the board. Every result is checked pixel for pixel on
screen or on the clipboard."""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

from desktop_session import (Program, Screenshot, centre_of, click, close_window, drag, extents, find, find_where,
                             parse_ppm, program_window, text_of, wait_for, write_bitmap)

WHITE = (255, 255, 255)
QUADRANTS = ((220, 30, 40), (30, 160, 60), (40, 60, 200), (240, 210, 20))
CLIP_W, CLIP_H = 100, 80
# The combination grid at start: one row 210 high of two slots 233 and 245 wide.
SLOT1_W, MOSAIC_W, MOSAIC_H = 233, 478, 210
# The board keeps its division of 4 rows by 3 columns; its lines are one pixel wide.
ROWS, COLUMNS, LINE = 4, 3, 1
CELL_W, CELL_H = MOSAIC_W // COLUMNS, MOSAIC_H // ROWS


def clip_colour(x, y):
    return QUADRANTS[(1 if x >= CLIP_W // 2 else 0) + (2 if y >= CLIP_H // 2 else 0)]


def mosaic_colour(x, y):
    """The mosaic: the clipboard picture stretched nearest-pixel onto the first slot, the second white."""
    if x < SLOT1_W:
        return clip_colour(x * CLIP_W // SLOT1_W, y * CLIP_H // MOSAIC_H)
    return WHITE


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.15)


def choose_from_open_menu(index):
    """Popup menus are not on the accessibility bus: the entry is chosen from the keyboard, as the
    menu that just opened under the pointer has the keyboard."""
    time.sleep(0.6)
    keys(*(["Down"] * (index + 1)), "Return")


def clipboard_picture(folder, name):
    """The clipboard's picture as (width, height, rgb bytes), read with xclip as another program would."""
    path = os.path.join(folder, name + ".png")
    with open(path, "wb") as f:
        subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "image/png"], stdout=f, check=True,
                       timeout=20)
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    return parse_ppm(data)


def pixel_of(picture, x, y):
    width, _, rgb = picture
    i = (y * width + x) * 3
    return tuple(rgb[i:i + 3])


def check_picture(what, width, height, seen, expected, step=7):
    """Compares two pictures given as functions of (x, y) on a lattice of points."""
    for y in range(0, height, step):
        for x in range(0, width, step):
            if expected(x, y) is None:
                continue
            assert seen(x, y) == expected(x, y), f"{what}: pixel ({x}, {y}) is {seen(x, y)}, not {expected(x, y)}"


def inside_cells(colour):
    """A picture's colours where the board shows them plainly: not on a cell's outermost pixels, where
    the current cell's dotted outline lies."""
    def inside(x, y):
        if x % CELL_W in (0, CELL_W - 1) or y % CELL_H in (0, CELL_H - 1):
            return None
        return colour(x, y)
    return inside


def board_colour_on_screen(shot, origin, x, y):
    """The pixel (x, y) of the board's picture in solved order as the board shows it, lines between cells."""
    c, r = x // CELL_W, y // CELL_H
    return shot.pixel(origin[0] + c * (CELL_W + LINE) + x % CELL_W, origin[1] + r * (CELL_H + LINE) + y % CELL_H)


def accept_message(program, text):
    """A message box with this text is answered with Enter."""
    wait_for(f"the message '{text}'", lambda: find_where(program.app, "label", lambda n: n == text))
    time.sleep(0.3)
    keys("Return")
    wait_for(f"the message '{text}' to close", lambda: find_where(program.app, "label", lambda n: n == text) is None)


def grid_files(folder):
    return sorted(n for n in os.listdir(folder) if n.startswith("JIG"))


def combine_pictures(program, shots, own_temp):
    program.menu("Edit", "Combine Pictures")
    window = program_window(program, "Combining pictures")
    time.sleep(0.5)
    sizes = wait_for("the size read-out", lambda: find(window, "text", "Sizes"))
    assert text_of(sizes) == "x=478  y=210-[233,210] [245,210] ", f"the read-out says {text_of(sizes)!r}"

    # A right click on the first slot opens the slot menu; its third entry inserts the clipboard's picture.
    gx, gy, _, _ = extents(wait_for("the slots", lambda: find(window, "filler", "Slots")))
    click(gx + 16 + 100, gy + 16 + 100, button=3)
    choose_from_open_menu(2)
    wait_for("the clipboard picture's file", lambda: grid_files(own_temp))
    time.sleep(0.5)
    Screenshot(os.path.join(shots, "combine-slot-filled.png"))

    # " Menu " opens the file menu below itself; "Ok Done" is its first entry.
    click(*centre_of(wait_for("the ' Menu ' button", lambda: find_where(window, "label", lambda n: n.strip() == "Menu"))))
    choose_from_open_menu(0)
    wait_for("the combination window to close", lambda: not window.getState().contains(pyatspi.STATE_SHOWING))

    program.control("label", f"size {MOSAIC_W}x{MOSAIC_H}")
    time.sleep(0.8)
    x, y, _, _ = program.extents("filler", "Board cells")
    shot = Screenshot(os.path.join(shots, "board-with-mosaic.png"))
    check_picture("the mosaic on the board", COLUMNS * CELL_W, ROWS * CELL_H,
                  lambda px, py: board_colour_on_screen(shot, (x, y), px, py), inside_cells(mosaic_colour))


def move_a_block(program, shots, folder):
    program.menu("Edit", "Random Block")
    window = program_window(program, "Move arbitrary random block")
    time.sleep(0.5)
    image = wait_for("the working picture", lambda: find(window, "filler", "Working picture"))
    ix, iy, iw, ih = extents(image)
    assert (iw, ih) == (MOSAIC_W, MOSAIC_H), f"the working picture is {iw} x {ih}"

    # "draw": the rectangle from (20, 20) to (100, 90), dragged with the mouse.
    click(*centre_of(wait_for("the 'draw' button", lambda: find(window, "radio button", "draw"))))
    drag(ix + 20, iy + 20, ix + 100, iy + 90)
    sel_x, sel_y, sel_w, sel_h = 20, 20, 80, 70
    # "move": the block follows the pointer without a button held, and a click drops it at (300, 60).
    click(*centre_of(wait_for("the 'move' button", lambda: find(window, "radio button", "move"))))
    to_x, to_y = 300, 60
    for step in range(1, 6):
        subprocess.run(["xdotool", "mousemove", str(ix + 150 + step * 30), str(iy + 20 + step * 8)], check=True)
        time.sleep(0.05)
    subprocess.run(["xdotool", "mousemove", str(ix + to_x), str(iy + to_y)], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "click", "1"], check=True)
    time.sleep(0.3)
    # Later moves leave the dropped block where it is.
    subprocess.run(["xdotool", "mousemove", str(ix + 200), str(iy + 150)], check=True)
    time.sleep(0.5)

    def moved(x, y):
        if to_x <= x < to_x + sel_w and to_y <= y < to_y + sel_h:
            return mosaic_colour(x - to_x + sel_x, y - to_y + sel_y)
        if sel_x <= x < sel_x + sel_w and sel_y <= y < sel_y + sel_h:
            return mosaic_colour(x - sel_x + to_x, y - sel_y + to_y)
        return mosaic_colour(x, y)

    shot = Screenshot(os.path.join(shots, "random-block-moved.png"))
    check_picture("the moved block on screen", MOSAIC_W, MOSAIC_H, lambda x, y: shot.pixel(ix + x, iy + y), moved, 5)

    # "Menu" opens at the pointer; "Save to Clipboard" is its first entry.
    click(*centre_of(wait_for("the 'Menu' button", lambda: find(window, "push button", "Menu"))))
    choose_from_open_menu(0)
    accept_message(program, "Copied to clipboard")
    copied = clipboard_picture(folder, "moved")
    assert copied[:2] == (MOSAIC_W, MOSAIC_H), f"the clipboard holds a {copied[0]} x {copied[1]} picture"
    check_picture("the moved block on the clipboard", MOSAIC_W, MOSAIC_H, lambda x, y: pixel_of(copied, x, y), moved, 3)

    # The board's picture stayed as it was.
    close_window("Move arbitrary random block")
    time.sleep(0.5)
    x, y, _, _ = program.extents("filler", "Board cells")
    shot = Screenshot(os.path.join(shots, "board-after-random-block.png"))
    check_picture("the board after the block mover", COLUMNS * CELL_W, ROWS * CELL_H,
                  lambda px, py: board_colour_on_screen(shot, (x, y), px, py), inside_cells(mosaic_colour))


def scatter(program, shots, folder):
    program.menu("Edit", "Serialize(Scatter)")
    window = program_window(program, "Picture scattering ")
    time.sleep(0.5)
    wait_for("the column count of the board's own division",
             lambda: find_where(window, "label", lambda n: n == f"C={COLUMNS}"))

    # Two rows typed into the rows box: the twelve blocks in reading order on two rows of six.
    rows = wait_for("the rows box", lambda: find_where(window, "spin button", lambda n: n == "Divide based on number of rows"))
    click(*centre_of(rows))
    keys("ctrl+a", "2")
    wait_for("six columns", lambda: find_where(window, "label", lambda n: n == "C=6"))
    time.sleep(0.3)
    Screenshot(os.path.join(shots, "scattered-on-two-rows.png"))

    def scattered(x, y):
        k = (y // CELL_H) * 6 + x // CELL_W
        return mosaic_colour((k % COLUMNS) * CELL_W + x % CELL_W, (k // COLUMNS) * CELL_H + y % CELL_H)

    click(*centre_of(wait_for("'To Clipboard'", lambda: find_where(window, "label", lambda n: n.strip() == "To Clipboard"))))
    copied = wait_for("the scattered picture on the clipboard",
                      lambda: (lambda p: p if p[:2] == (6 * CELL_W, 2 * CELL_H) else None)(clipboard_picture(folder, "scattered")))
    check_picture("the scattered picture on the clipboard", 6 * CELL_W, 2 * CELL_H,
                  lambda x, y: pixel_of(copied, x, y), scattered, 3)

    # "To main image": the board takes the layout and divides it by its own rows and columns.
    click(*centre_of(wait_for("'To main image'", lambda: find_where(window, "label", lambda n: n.strip() == "To main image"))))
    wait_for("the scatter window to close", lambda: not window.getState().contains(pyatspi.STATE_SHOWING))
    program.control("label", f"size {6 * CELL_W}x{2 * CELL_H}")


def main():
    binary, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    folder = tempfile.mkdtemp()
    source = os.path.join(folder, "quadrants.bmp")
    write_bitmap(source, CLIP_W, CLIP_H, clip_colour)
    png = os.path.join(folder, "quadrants.png")
    subprocess.run(["convert", source, png], check=True)

    # The program's temporary files go to a folder of this test's own.
    own_temp = tempfile.mkdtemp()
    os.environ["TMPDIR"] = own_temp
    program = Program(binary)
    # xclip keeps serving the picture until another program takes the clipboard.
    clip = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-t", "image/png", "-i", png],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(0.5)
        combine_pictures(program, shots, own_temp)
        move_a_block(program, shots, folder)
        scatter(program, shots, folder)
        program.exit_from_menu()
        assert not grid_files(own_temp), f"the grid's temporary files outlived the program: {grid_files(own_temp)}"
    finally:
        program.kill()
        if clip.poll() is None:
            clip.kill()
            clip.wait()
    print("end-to-end: clipboard picture combined onto the board, a block moved and copied, the blocks scattered")


if __name__ == "__main__":
    main()
