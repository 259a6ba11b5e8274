"""A PNG file named on the command line, as a file manager or a desktop entry starts the program: the
picture editor opens on it, and after "OK" the board shows it, its transparent part laid on white."""

import os
import struct
import sys
import tempfile
import zlib

from desktop_session import Program, Screenshot, find, wait_for, window_visible
from picture_io_e2e import choose, editor_frame

WIDTH, HEIGHT = 300, 200
CLEAR_BAND = 24  # the left columns are fully transparent


def rgba(x, y):
    if x < CLEAR_BAND:
        return (200, 10, 10, 0)
    return (x * 255 // (WIDTH - 1), y * 255 // (HEIGHT - 1), 200 if (x // 30 + y // 30) % 2 else 30, 255)


def seen_colour(x, y):
    r, g, b, a = rgba(x, y)
    return (255, 255, 255) if a == 0 else (r, g, b)


def write_png(path):
    """An 8-bit RGBA PNG written here with zlib, not by the program under test."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    rows = b"".join(b"\x00" + b"".join(bytes(rgba(x, y)) for x in range(WIDTH)) for y in range(HEIGHT))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    binary, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    path = os.path.join(tempfile.mkdtemp(), "landscape.png")
    write_png(path)

    program = Program(binary, path, wait_for_board=False)
    try:
        editor = editor_frame(program)
        assert window_visible(f"{WIDTH}x{HEIGHT}"), "the editor's caption gives the picture's size"
        Screenshot(os.path.join(shots, "png-in-editor.png"))
        choose(editor, "OK")
        program.wait_for_board()
        assert program.control("label", f"size {WIDTH}x{HEIGHT}")
        assert program.file_panel(path)
        x, y, _, _ = program.extents("filler", "Board cells")
        shot = Screenshot(os.path.join(shots, "png-from-command-line.png"))
        # 4 rows and 3 columns of 100 x 50 pixels, one pixel of grid line after each.
        for row in range(4):
            for col in range(3):
                for px, py in ((5, 5), (60, 30), (95, 45)):
                    sx, sy = col * 100 + px, row * 50 + py
                    seen = shot.pixel(x + col * 101 + px, y + row * 51 + py)
                    assert seen == seen_colour(sx, sy), f"cell ({col}, {row}) shows {seen} at {px},{py}"
        program.exit_from_menu()
    finally:
        program.kill()
    print("end-to-end: a PNG named on the command line is on the board after OK in the editor")


if __name__ == "__main__":
    main()
