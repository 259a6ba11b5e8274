"""Pictures onto the board as a person brings them: a file named on the command line, accepted in the
picture editor through its menu; then the board goes to the tray, the screen is captured from the
tray icon's menu, and the capture comes back through the editor onto the board."""

import os
import sys
import tempfile
import time

import pyatspi

from desktop_session import (Program, Screenshot, WINDOW_TITLE, click, find, program_windows_on_screen,
                             tray_area, wait_for, window_visible, write_bitmap)


def colour(x, y):
    return (x * 255 // 299, y * 255 // 199, 128 if (x // 25 + y // 25) % 2 else 40)


def editor_frame(program):
    # A window of Qt's own kind (not a main window) shows on the bus as a filler.
    editor = wait_for("the picture editor", lambda: find(program.app, "filler", "Picture editor"))
    wait_for("the picture editor on screen", lambda: editor.getState().contains(pyatspi.STATE_SHOWING))
    return editor


def choose(frame, caption):
    """A command of a window's menu bar, by its caption."""
    bar = wait_for("a menu bar", lambda: find(frame, "menu bar", ""))
    wait_for(f"menu entry '{caption}'", lambda: find(bar, "menu item", caption)).queryAction().doAction(0)


def main():
    binary, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    folder = tempfile.mkdtemp()
    path = os.path.join(folder, "gradient.bmp")
    write_bitmap(path, 300, 200, colour)

    program = Program(binary, path, wait_for_board=False)
    try:
        editor = editor_frame(program)
        assert window_visible("300x200"), "the editor's caption gives the picture size"
        choose(editor, "OK")
        program.wait_for_board()
        assert program.control("label", "size 300x200")
        assert program.file_panel(path)
        x, y, _, _ = program.extents("filler", "Board cells")
        shot = Screenshot(os.path.join(shots, "picture-from-command-line.png"))
        for row in range(4):
            for col in range(3):
                for px, py in ((10, 10), (60, 30), (90, 45)):
                    sx, sy = col * 100 + px, row * 50 + py
                    seen = shot.pixel(x + col * 101 + px, y + row * 51 + py)
                    assert seen == colour(sx, sy), f"cell ({col}, {row}) shows {seen} at {px},{py}"

        # To the tray and back with a capture of the screen.
        program.menu("File", "Screet shot-goto tray")
        wait_for("the board window to hide", lambda: not window_visible(WINDOW_TITLE))
        tx, ty, tw, th = wait_for("the icon in the tray", lambda: (lambda a: a if a and a[2] >= 16 else None)(tray_area()))
        click(tx + tw - th // 2, ty + th // 2)
        # Popup menus are not on the accessibility bus: the one-entry menu is the program's only window
        # on screen now, so it is clicked where it shows.
        mx, my, mw, mh = wait_for("the tray menu", lambda: program_windows_on_screen(program))[0]
        Screenshot(os.path.join(shots, "tray-menu.png"))
        click(mx + mw // 2, my + mh // 2)
        choose(editor_frame(program), "OK")
        wait_for("the board window to come back", lambda: window_visible(WINDOW_TITLE))
        assert program.control("label", "size 1280x1024")
        Screenshot(os.path.join(shots, "board-from-screen-capture.png"))

        program.exit_from_menu()
    finally:
        program.kill()
    print("end-to-end: command-line picture accepted in the editor; screen captured from the tray")


if __name__ == "__main__":
    main()
