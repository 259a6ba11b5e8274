"""A phone's portrait photograph named on the command line: a JPEG stored lying on its side, 600 x 400,
with the EXIF orientation 6 ("turn a quarter clockwise to see it"). The picture editor opens on it
upright, and after "OK" the board is 400 x 600 with the picture upright: its top-left block shows the
top-left corner of the picture as it is seen. A HEIC file cut short is refused with one sentence that
names it, and the board keeps its picture."""

import os
import struct
import subprocess
import sys
import tempfile
import time

from desktop_session import Program, Screenshot, find_where, wait_for, window_visible
from picture_io_e2e import choose, editor_frame
from png_command_line_e2e import write_png

STORED_W, STORED_H = 600, 400
CELL = 40  # the pattern's squares, whole JPEG blocks of one colour each


def stored_colour(x, y):
    cx, cy = x // CELL, y // CELL
    return (20 + 15 * cx, 30 + 20 * cy, 200 if (cx + cy) % 2 else 60)


def seen_colour(u, v):
    """The colour at (u, v) of the picture as seen: orientation 6 shows stored pixel (v, H - 1 - u)."""
    return stored_colour(v, STORED_H - 1 - u)


class BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.bits = 0
        self.count = 0

    def put(self, value, length):
        for i in range(length - 1, -1, -1):
            self.bits = (self.bits << 1) | ((value >> i) & 1)
            self.count += 1
            if self.count == 8:
                self.out.append(self.bits)
                if self.bits == 0xFF:
                    self.out.append(0)  # a stuffed byte
                self.bits = self.count = 0

    def flush(self):
        while self.count:
            self.put(1, 1)
        return bytes(self.out)


DC_BITS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]  # the standard luminance DC table
DC_CODES = {}


def dc_codes():
    code, symbol = 0, 0
    for length, count in enumerate(DC_BITS, start=1):
        for _ in range(count):
            DC_CODES[symbol] = (code, length)
            code += 1
            symbol += 1
        code <<= 1


def segment(marker, payload):
    return struct.pack(">BBH", 0xFF, marker, len(payload) + 2) + payload


def write_jpeg(path):
    """A baseline JPEG written here, not by the program under test: every 8 x 8 block is of one
    colour, so only the blocks' mean values are coded (quantiser 1, YCbCr without subsampling)."""
    dc_codes()
    exif = b"Exif\0\0" + b"II*\0" + struct.pack("<IH", 8, 1) + struct.pack("<HHIHH", 0x0112, 3, 1, 6, 0) + b"\0\0\0\0"
    quant = b"\x00" + b"\x01" * 64
    frame = struct.pack(">BHHB", 8, STORED_H, STORED_W, 3) + b"".join(bytes([i, 0x11, 0]) for i in (1, 2, 3))
    # DC: the standard table; AC: one code, "0", for the end of the block.
    tables = bytes([0x00]) + bytes(DC_BITS) + bytes(range(12)) + bytes([0x10, 1] + [0] * 15) + b"\x00"
    scan = bytes([3]) + b"".join(bytes([i, 0x00]) for i in (1, 2, 3)) + bytes([0, 63, 0])
    writer = BitWriter()
    previous = [0, 0, 0]
    for by in range(STORED_H // 8):
        for bx in range(STORED_W // 8):
            r, g, b = stored_colour(bx * 8, by * 8)
            ycc = (0.299 * r + 0.587 * g + 0.114 * b,
                   128 - 0.168736 * r - 0.331264 * g + 0.5 * b,
                   128 + 0.5 * r - 0.418688 * g - 0.081312 * b)
            for c in range(3):
                dc = 8 * (round(ycc[c]) - 128)
                diff = dc - previous[c]
                previous[c] = dc
                size = abs(diff).bit_length()
                code, length = DC_CODES[size]
                writer.put(code, length)
                if size:
                    writer.put(diff if diff > 0 else diff + (1 << size) - 1, size)
                writer.put(0, 1)  # the end of the block: no other coefficient
    with open(path, "wb") as f:
        f.write(b"\xFF\xD8" + segment(0xE1, exif) + segment(0xDB, quant) + segment(0xC0, frame) +
                segment(0xC4, tables) + segment(0xDA, scan) + writer.flush() + b"\xFF\xD9")


def close(seen, expected):
    return all(abs(a - b) <= 3 for a, b in zip(seen, expected))


def main():
    binary, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    path = os.path.join(tempfile.mkdtemp(), "portrait.jpg")
    write_jpeg(path)

    program = Program(binary, path, wait_for_board=False)
    try:
        editor = editor_frame(program)
        assert window_visible("400x600"), "the editor shows the picture upright: 400 wide, 600 high"
        Screenshot(os.path.join(shots, "portrait-in-editor.png"))
        choose(editor, "OK")
        program.wait_for_board()
        assert program.control("label", "size 400x600")
        x, y, width, height = program.extents("filler", "Board cells")
        shot = Screenshot(os.path.join(shots, "portrait-on-board.png"))
        # 4 rows and 3 columns of 133 x 150 pixels, one pixel of grid line after each; the window
        # shows the rows that fit, the top-left block among them.
        checked = 0
        for row in range(4):
            for col in range(3):
                for px, py in ((3, 3), (60, 75), (128, 145)):
                    if col * 134 + px >= width - 20 or row * 151 + py >= height - 20:
                        continue  # under the scroll bars or beyond the view
                    checked += 1
                    u, v = col * 133 + px, row * 150 + py
                    seen = shot.pixel(x + col * 134 + px, y + row * 151 + py)
                    assert close(seen, seen_colour(u, v)), \
                        f"cell ({col}, {row}) shows {seen} at {px},{py}, not {seen_colour(u, v)}"
        assert checked >= 9, f"only {checked} points of the board were in view"
        program.exit_from_menu()
    finally:
        program.kill()

    # A HEIC photograph cut short: one sentence naming the file, and the board keeps its picture.
    source = os.path.join(tempfile.mkdtemp(), "source.png")
    write_png(source)
    heic = os.path.join(os.path.dirname(source), "cut.heic")
    subprocess.run(["heif-enc", "-q", "80", "-o", heic, source], check=True, capture_output=True, timeout=60)
    with open(heic, "rb") as f:
        data = f.read()
    with open(heic, "wb") as f:
        f.write(data[:len(data) // 2])
    program = Program(binary, heic, wait_for_board=False)
    try:
        message = wait_for("the refusal", lambda: find_where(
            program.app, "label", lambda n: n.startswith(f'The picture "{heic}" ') and n.endswith(".")))
        assert "\n" not in message.name, message.name
        Screenshot(os.path.join(shots, "cut-heic-refused.png"))
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "Return"], check=True)
        program.wait_for_board()
        assert program.control("label", "size 450x300"), "the board keeps the built-in picture"
        program.exit_from_menu()
    finally:
        program.kill()
    print("end-to-end: a photograph stored on its side is upright on the board after OK in the editor, "
          "and a HEIC cut short is refused with a sentence")


if __name__ == "__main__":
    main()
