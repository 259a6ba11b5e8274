"""The picture rotation and the message editor as a person uses them, through the menus by caption and
the real keyboard: "Picture Rotation" with a blue chosen in the colour dialog, the angle typed as 90,
"Ok Done" from the window's " Menu " button, and the built-in picture seen on the board turned a
quarter counter-clockwise on the blue canvas; then a message typed into "Text msg encryption",
"Show msg", and the message's black text seen on the board's white."""

import os
import subprocess
import sys
import time

import pyatspi

from desktop_session import (Program, Screenshot, centre_of, click, extents, find, find_where, picture_file, program_window,
                             wait_for)

BLUE = (0, 0, 255)
WHITE = (255, 255, 255)
# The built-in picture is 450 x 300; its canvas trunc(sqrt(450² + 300²)) + 1 = 541 pixels square.
SIDE = 541
# The board keeps its division of 4 rows by 3 columns; its lines are one pixel wide.
ROWS, COLUMNS, LINE = 4, 3, 1
CELL_W, CELL_H = SIDE // COLUMNS, SIDE // ROWS


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.15)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def choose_colour(program, html):
    """Qt's colour dialog: the colour typed into its HTML field and accepted with Enter."""
    field = wait_for("the colour dialog's HTML field",
                     lambda: find_where(program.app, "text", lambda n: n.replace("&", "").startswith("HTML")))
    time.sleep(0.4)
    click(*centre_of(field))
    keys("ctrl+a")
    type_text(html)
    keys("Return")
    wait_for("the colour dialog to close", lambda: find_where(program.app, "text",
                                                               lambda n: n.replace("&", "").startswith("HTML")) is None)


def entries_below(node, depth=0):
    """The captions of the menu entries below node, in menu order."""
    found = []
    if node is None or depth > 6:
        return found
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == "menu item":
            found.append(child.name)
        found += entries_below(child, depth + 1)
    return found


def menu_by_mouse(program, caption, entry):
    """Opens a menu of the board's menu bar with a click and chooses the entry from the keyboard: an
    entry that opens a modal dialog does not answer the accessibility bus until the dialog closes."""
    bar = find(program.frame, "menu bar", "")
    top = wait_for(f"menu '{caption}'", lambda: find(bar, "menu item", caption))
    index = entries_below(top).index(entry)
    click(*centre_of(top))
    time.sleep(0.6)
    keys(*(["Down"] * (index + 1)), "Return")


def board_pixel(shot, origin, x, y):
    """The pixel (x, y) of the board's picture in solved order as the board shows it, lines between cells."""
    c, r = x // CELL_W, y // CELL_H
    return shot.pixel(origin[0] + c * (CELL_W + LINE) + x % CELL_W, origin[1] + r * (CELL_H + LINE) + y % CELL_H)


def turned_source(x, y):
    """Where the board pixel (x, y) of the turned canvas comes from in the 450 x 300 picture, or None where
    the canvas shows. A quarter turn counter-clockwise about the picture's centre pixel (225, 150 counted
    from the bottom), put on the canvas's centre pixel (270, 270 counted from the bottom)."""
    sx, sy = 495 - y, x - 121
    if 0 <= sx < 450 and 0 <= sy < 300:
        return sx, sy
    return None


def mean_difference(shot, origin, original, mapping):
    width, _, rgb = original
    total = count = 0
    for y in range(50, 490, 9):
        for x in range(125, 416, 9):
            s = mapping(x, y)
            if s is None:
                continue
            i = (s[1] * width + s[0]) * 3
            total += sum(abs(a - b) for a, b in zip(board_pixel(shot, origin, x, y), rgb[i:i + 3]))
            count += 3
    return total / count


def rotate_the_picture(program, shots, original):
    menu_by_mouse(program, "Edit", "Picture Rotation")
    choose_colour(program, "#0000ff")
    window = program_window(program, "Picture overlay and rotation")
    time.sleep(0.8)
    angle = wait_for("the Angle control", lambda: find(window, "spin button", "Angle"))
    click(*centre_of(angle))
    keys("ctrl+a", "BackSpace")
    type_text("90")
    time.sleep(1.0)
    Screenshot(os.path.join(shots, "overlay-turned.png"))
    click(*centre_of(wait_for("the 'Menu ' button", lambda: find_where(window, "label", lambda n: n.strip() == "Menu"))))
    time.sleep(0.6)
    keys("Down", "Down", "Down", "Down", "Return")  # the fourth entry, "Ok Done"
    wait_for("the overlay window to close", lambda: not window.getState().contains(pyatspi.STATE_SHOWING))

    program.control("label", f"size {SIDE}x{SIDE}")
    time.sleep(0.8)
    x, y, _, _ = program.extents("filler", "Board cells")
    shot = Screenshot(os.path.join(shots, "board-turned.png"))
    # The canvas around the picture is exactly the chosen blue.
    for px, py in ((20, 20), (60, 270), (480, 270), (270, 20), (270, 520), (520, 520)):
        assert board_pixel(shot, (x, y), px, py) == BLUE, f"canvas pixel ({px}, {py}) is {board_pixel(shot, (x, y), px, py)}"
    # The picture inside is the original turned a quarter counter-clockwise, not clockwise.
    turned = mean_difference(shot, (x, y), original, turned_source)
    clockwise = mean_difference(shot, (x, y), original, lambda px, py: turned_source(539 - px, 539 - py))
    assert turned < 6, f"the turned picture differs by {turned:.1f} on average"
    assert clockwise > 3 * turned + 10, f"a clockwise turn fits as well ({clockwise:.1f} against {turned:.1f})"


def show_a_message(program, shots):
    program.menu("Edit", "Text msg encryption")
    window = program_window(program, "Write a secret message to your friend")
    time.sleep(0.6)
    click(*centre_of(wait_for("the message", lambda: find(window, "text", "Message"))))
    type_text("HELLO FRIEND")
    time.sleep(0.4)
    bar = find(window, "menu bar", "")
    wait_for("menu 'File'", lambda: find(bar, "menu item", "File"))
    wait_for("entry 'Show msg'", lambda: find(bar, "menu item", "Show msg")).queryAction().doAction(0)
    wait_for("the message editor to close", lambda: not window.getState().contains(pyatspi.STATE_SHOWING))

    status = wait_for("the message's size in the status bar",
                      lambda: find_where(program.frame, "label", lambda n: n.startswith("size ") and n != f"size {SIDE}x{SIDE}"))
    width, height = (int(v) for v in status.name[len("size "):].split("x"))
    time.sleep(0.8)
    x, y, _, _ = program.extents("filler", "Board cells")
    shot = Screenshot(os.path.join(shots, "board-message.png"))
    white = dark = 0
    for py in range(0, height - height % ROWS):
        for px in range(0, width - width % COLUMNS):
            cw, ch = width // COLUMNS, height // ROWS
            pixel = shot.pixel(x + px // cw * (cw + LINE) + px % cw, y + py // ch * (ch + LINE) + py % ch)
            white += pixel == WHITE
            dark += max(pixel) < 90
    area = (width - width % COLUMNS) * (height - height % ROWS)
    assert white > area * 0.8, f"only {white} of {area} pixels are white"
    assert dark > 100, f"only {dark} dark pixels: the text is not on the board"


def main():
    binary, picture, shots = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(shots, exist_ok=True)
    original = picture_file(picture)
    program = Program(binary)
    try:
        rotate_the_picture(program, shots, original)
        show_a_message(program, shots)
        program.exit_from_menu()
    finally:
        program.kill()
    print("end-to-end: the picture turned a quarter on a blue canvas, a typed message shown on the board")


if __name__ == "__main__":
    main()
