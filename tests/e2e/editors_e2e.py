"""The editors over the windows that open them, and pictures through the clipboard, with the real
window manager and clipboard:
- the picture editor opened by the overlay's "From File" and the message editor opened by its
  "Editor" are the overlay's dialogs and stand above it, although the overlay stays on top;
- the modal picture editor minimised comes back when its board is activated;
- an 8000 x 6000 picture put on the clipboard by another program opens in the editor ("Get Image");
- a lone picture copied in the message editor is offered to other programs as image/png at once."""

import os
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from compose_tools_e2e import keys
from overlay_message_e2e import menu_by_mouse
from picture_io_e2e import choose, editor_frame
from desktop_session import (WINDOW_TITLE, Program, centre_of, click, close_window, find, find_where, program_window, wait_for,
                             window_visible, write_bitmap)

OVERLAY_TITLE = "Picture overlay and rotation"
MESSAGE_TITLE = "Write a secret message to your friend"


def window_id(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"],
                           capture_output=True, text=True).stdout.split()
    return int(found[0]) if found else None


def transient_for(window):
    out = subprocess.run(["xprop", "-id", str(window), "WM_TRANSIENT_FOR"], capture_output=True, text=True).stdout
    return int(out.split("#")[1], 16) if "#" in out else None


def stacking():
    """The managed windows from the bottom up."""
    out = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], capture_output=True, text=True).stdout
    return [int(w.strip(), 16) for w in out.split("#")[1].split(",")]


def check_above(title, owner_title):
    window = wait_for(f"the window '{title}'", lambda: window_id(title))
    owner = window_id(owner_title)
    assert transient_for(window) == owner, f"'{title}' is the dialog of {transient_for(window)}, not of {owner}"
    order = wait_for("the window manager's stacking", lambda: (lambda s: s if window in s and owner in s else None)(stacking()))
    assert order.index(window) > order.index(owner), f"'{title}' stands below '{owner_title}'"


def board_id():
    return int(subprocess.run(["xdotool", "search", "--name", "^" + WINDOW_TITLE + "$"], capture_output=True,
                              text=True).stdout.split()[0])


def open_in_file_dialog(path):
    """Qt's open dialog has the file name field in focus: the path is typed and accepted."""
    time.sleep(1.0)
    subprocess.run(["xdotool", "type", "--delay", "20", path], check=True)
    keys("Return")


def overlay_opens_its_editors_above_it(program, picture):
    program.menu("Edit", "Picture Overlay")
    window = program_window(program, OVERLAY_TITLE)
    time.sleep(0.5)
    menu_button = wait_for("the 'Menu ' button", lambda: find_where(window, "label", lambda n: n.strip() == "Menu"))
    # "Open overlay pic" is the third entry; "From File" the first of its submenu.
    click(*centre_of(menu_button))
    time.sleep(0.6)
    keys("Down", "Down", "Down", "Right", "Return")
    open_in_file_dialog(picture)
    editor = editor_frame(program)
    check_above("40x30", OVERLAY_TITLE)
    choose(editor, "OK")
    wait_for("the editor to close", lambda: not window_visible("40x30"))

    # "Editor" is the last entry of the menu.
    time.sleep(0.5)
    click(*centre_of(menu_button))
    time.sleep(0.6)
    keys("Up", "Return")
    check_above(MESSAGE_TITLE, OVERLAY_TITLE)
    message = program_window(program, MESSAGE_TITLE)
    choose(message, "Exit")
    wait_for("the message editor to close", lambda: not window_visible(MESSAGE_TITLE))
    close_window(OVERLAY_TITLE)


def minimised_editor_comes_back(program, picture):
    menu_by_mouse(program, "File", "Open Picture")
    open_in_file_dialog(picture)
    editor = editor_frame(program)
    window = wait_for("the editor's window", lambda: window_id("40x30"))
    subprocess.run(["xdotool", "windowminimize", str(window)], check=True)
    wait_for("the editor to be minimised", lambda: not window_visible("40x30"))
    subprocess.run(["xdotool", "windowactivate", str(board_id())], capture_output=True, timeout=10)
    wait_for("the editor to come back with the board", lambda: window_visible("40x30"))
    choose(editor, "Exit")
    wait_for("the editor to close", lambda: not window_visible("40x30"))


def write_large_png(path, width, height):
    """A PNG whose every row repeats the first, made without holding the picture."""
    first = bytes(v for x in range(width) for v in ((x * 255) // width, 90, 200))
    rows = b"\0" + first + (b"\2" + b"\0" * (width * 3)) * (height - 1)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def large_clipboard_picture_opens(program, folder):
    png = os.path.join(folder, "large.png")
    write_large_png(png, 8000, 6000)
    clip = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-t", "image/png", "-i", png],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(0.5)
        # "Get Image" by its key: the entry opens the modal editor, which holds up the entry's answer.
        subprocess.run(["xdotool", "windowactivate", "--sync", str(board_id())], capture_output=True, timeout=10)
        keys("ctrl+v")
        editor = editor_frame(program)
        wait_for("the editor's caption 8000x6000", lambda: window_visible("8000x6000"), timeout=60)
        choose(editor, "Exit")
        wait_for("the editor to close", lambda: not window_visible("8000x6000"))
    finally:
        if clip.poll() is None:
            clip.kill()
            clip.wait()


def lone_picture_copied_as_png(program, picture):
    program.menu("Edit", "Text msg encryption")
    window = program_window(program, MESSAGE_TITLE)
    bar = find(window, "menu bar", "")
    wait_for("menu 'Edit'", lambda: find(bar, "menu item", "Edit"))
    # The open dialog is modal: the entry is chosen with the mouse and the keyboard.
    click(*centre_of(find(bar, "menu item", "Edit")))
    time.sleep(0.6)
    keys(*(["Down"] * 8), "Return")  # "Insert file Picture"
    open_in_file_dialog(picture)
    time.sleep(0.8)
    click(*centre_of(wait_for("the message", lambda: find(window, "text", "Message"))))
    keys("ctrl+a")
    wait_for("entry 'Copy'", lambda: find(bar, "menu item", "Copy")).queryAction().doAction(0)
    time.sleep(0.5)
    targets = subprocess.run(["xclip", "-selection", "clipboard", "-t", "TARGETS", "-o"], capture_output=True,
                             text=True, timeout=20).stdout.split()
    assert "text/html" in targets and "image/png" in targets, f"the copy offers {targets}"
    data = subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-o"], capture_output=True,
                          timeout=20).stdout
    size = subprocess.run(["identify", "-format", "%wx%h", "png:-"], input=data, capture_output=True).stdout
    assert size == b"40x30", f"the copied picture is {size!r}"
    choose(window, "Exit")
    wait_for("the message editor to close", lambda: not window_visible(MESSAGE_TITLE))


def main():
    binary = sys.argv[1]
    folder = tempfile.mkdtemp()
    picture = os.path.join(folder, "small.bmp")
    write_bitmap(picture, 40, 30, lambda x, y: (200, x * 6, y * 8))
    program = Program(binary)
    try:
        overlay_opens_its_editors_above_it(program, picture)
        minimised_editor_comes_back(program, picture)
        lone_picture_copied_as_png(program, picture)
        large_clipboard_picture_opens(program, folder)
        program.exit_from_menu()
    finally:
        program.kill()
    print("end-to-end: editors above the overlay, a minimised editor back, clipboard pictures large and copied")


if __name__ == "__main__":
    main()
