"""Printing the board as a person does: "File" > "Print Jigsaw Image" > "W  Lines" opens the preview,
margins are typed into "Left" and "Top", "Print" brings up the printer dialog, which is confirmed with
Enter; the page that reaches the private print service is rendered, and the board with its grey grid
lines must be on it at the margins from the printable area's corner, at the preview's size times the
printer-to-screen ratio, and nothing else on the page; the job is followed until the service has
printed it, which is said. Then "Setup" shows the dialog as "Printer setup"
with "OK", a print on a queue that refuses jobs is said with the service's reason, and at 400 % the
window stays on the screen with its controls.

Runs under run_print_e2e.sh, which provides the print service (CUPS_SERVER) with a 600-dpi PDF
printer whose printable area starts a quarter inch from the left edge and half an inch from the top."""

import glob
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

from desktop_session import (Program, Screenshot, centre_of, click, extents, find, find_where, parse_ppm, picture_file, text_of,
                             wait_for)

PREVIEW_TITLE = "Jigsaw image print preview & Setup"
PRINTER_DPI = 600
SCREEN_DPI = 96  # Qt's logical resolution on an X server that does not set Xft.dpi
PRINTABLE_LEFT, PRINTABLE_TOP = 0.25, 0.5
LEFT_MARGIN, TOP_MARGIN = "1.5", "0.5"
REFUSAL = "Closed for the test"
# Rendered pixels around the picture's edges where smoothing may blend the picture with the paper.
EDGE = 6
# The board at start: the built-in picture in 4 rows and 3 columns of 150 x 75, composed with one-pixel
# grey lines before every cell and after the last, and a white last pixel column and row.
ROWS, COLUMNS, CELL_W, CELL_H = 4, 3, 150, 75
GREY = (128, 128, 128)
WHITE = (255, 255, 255)
COMPOSED_W, COMPOSED_H = COLUMNS * (CELL_W + 1) + 2, ROWS * (CELL_H + 1) + 2


def type_into(edit, text):
    """Clicks into a text box, selects what it holds and types over it from the keyboard."""
    click(*centre_of(edit))
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)
    wait_for(f"'{text}' in the box '{edit.name}'", lambda: text_of(edit) == text, timeout=5)


def visible_windows(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True, text=True)
    return found.stdout.split()


def answer_printer_dialog(title, shot, ready):
    """Waits for the printer dialog with this title and confirms it with Enter once ready() holds."""
    dialog = wait_for(f"the dialog {title}", lambda: visible_windows(title))[0]
    wait_for(f"the dialog {title} filled in", ready)
    time.sleep(0.5)
    if shot:
        Screenshot(shot)
    subprocess.run(["xdotool", "windowactivate", "--sync", dialog], check=True, capture_output=True, timeout=10)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Return"], check=True)
    wait_for(f"the dialog {title} to close", lambda: not visible_windows(title))


def general(value):
    """A number as the status bar writes it: shortest general form, up to 15 significant digits."""
    return "%.15g" % value


def printed_pages(folder):
    return sorted(glob.glob(os.path.join(folder, "*.pdf")))


def composed_board(picture):
    """The board with lines as the program composes it, as a function of the composed pixel."""
    pw, _, prgb = picture

    def colour(x, y):
        if x == COMPOSED_W - 1 or y == COMPOSED_H - 1:
            return WHITE
        if x % (CELL_W + 1) == 0 or y % (CELL_H + 1) == 0:
            return GREY
        sx = x // (CELL_W + 1) * CELL_W + x % (CELL_W + 1) - 1
        sy = y // (CELL_H + 1) * CELL_H + y % (CELL_H + 1) - 1
        i = (sy * pw + sx) * 3
        return tuple(prgb[i:i + 3])
    return colour


def check_page(page, rect, board):
    """The rendered page holds the composed board stretched into rect (left, top, width, height) and is
    white everywhere else; says what differs."""
    width, height, rgb = page
    left, top, w, h = rect
    right, bottom = left + w, top + h
    # The composed board's last pixel column and row are white paper on the page.
    inked_right = left + (COMPOSED_W - 1) * w // COMPOSED_W
    inked_bottom = top + (COMPOSED_H - 1) * h // COMPOSED_H
    row_bytes = width * 3
    white_row = b"\xff" * row_bytes
    first_inked_row = None
    for y in range(height):
        row = rgb[y * row_bytes:(y + 1) * row_bytes]
        if y < top - EDGE or y >= bottom + EDGE:
            assert row == white_row, f"the page is not white on row {y}, outside the picture {rect}"
        elif top + EDGE <= y < inked_bottom - EDGE:
            # Rows through the picture: white up to its left edge and after its right edge.
            first = (len(row) - len(row.lstrip(b"\xff"))) // 3
            last = (len(row.rstrip(b"\xff")) - 1) // 3
            assert abs(first - left) <= 1 and abs(last - (inked_right - 1)) <= 2, \
                f"on row {y} the picture covers columns {first} to {last}, not {left} to {inked_right - 1}"
        if first_inked_row is None and row != white_row:
            first_inked_row = y
    assert first_inked_row is not None and abs(first_inked_row - top) <= 1, \
        f"the picture starts on row {first_inked_row}, not {top}"

    def rendered(x, y):
        """The page at the middle of composed pixel (x, y)."""
        px = left + (2 * x + 1) * w // (2 * COMPOSED_W)
        py = top + (2 * y + 1) * h // (2 * COMPOSED_H)
        i = (py * width + px) * 3
        return tuple(rgb[i:i + 3])

    # The picture's content, at the middle of composed pixels, against the board composed here.
    total = count = 0
    for y in range(1, COMPOSED_H - 1, 3):
        for x in range(1, COMPOSED_W - 1, 4):
            total += sum(abs(a - b) for a, b in zip(rendered(x, y), board(x, y)))
            count += 3
    mean = total / count
    assert mean < 12, f"the printed board differs from the board's picture by {mean:.1f} per channel on average"

    # The grid lines: grey where the program draws them.
    for k in range(COLUMNS + 1):
        for y in range(5, COMPOSED_H - 5, 11):
            seen = rendered(k * (CELL_W + 1), y)
            assert max(abs(a - b) for a, b in zip(seen, GREY)) <= 40, f"no grey line at composed x {k * (CELL_W + 1)}: {seen}"
    for k in range(ROWS + 1):
        for x in range(5, COMPOSED_W - 5, 13):
            seen = rendered(x, k * (CELL_H + 1))
            assert max(abs(a - b) for a, b in zip(seen, GREY)) <= 40, f"no grey line at composed y {k * (CELL_H + 1)}: {seen}"
    return mean


def main():
    binary, picture_path, shots = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(shots, exist_ok=True)
    output = os.environ.get("PRINT_OUTPUT_DIR")
    assert output and os.environ.get("CUPS_SERVER"), "no private print service: run this test through run_print_e2e.sh"
    picture = picture_file(picture_path)
    assert picture[:2] == (COLUMNS * CELL_W, ROWS * CELL_H), "the built-in picture is 450 x 300"

    program = Program(binary)
    try:
        program.menu("File", "Print Jigsaw Image", "W  Lines")
        preview = wait_for("the print preview", lambda: find(program.app, "frame", PREVIEW_TITLE))
        wait_for("the print preview on screen", lambda: preview.getState().contains(pyatspi.STATE_SHOWING))
        time.sleep(1.0)  # let the window manager frame it and the first paint land

        type_into(wait_for("the box 'Left'", lambda: find(preview, "text", "Left")), LEFT_MARGIN)
        type_into(wait_for("the box 'Top'", lambda: find(preview, "text", "Top")), TOP_MARGIN)
        _, _, area_w, area_h = extents(wait_for("the picture area", lambda: find(preview, "filler", "Print preview")))
        size = wait_for("the printed size", lambda: find_where(preview, "label", lambda n: n.startswith("print size=")))
        factor = PRINTER_DPI // SCREEN_DPI
        expected_size = f"print size={general(area_w * factor / PRINTER_DPI)}  {general(area_h * factor / PRINTER_DPI)}  inches"
        assert size.name == expected_size, f"the status bar says {size.name!r}, not {expected_size!r}"
        Screenshot(os.path.join(shots, "print-preview.png"))

        # "Print" with the mouse: the printer dialog that it opens runs until it is answered.
        bar = wait_for("the preview's menu bar", lambda: find(preview, "menu bar", ""))
        click(*centre_of(wait_for("the entry 'Print'", lambda: find(bar, "menu item", "Print"))))
        answer_printer_dialog("^Print$", os.path.join(shots, "print-dialog.png"), lambda: True)

        pdf = wait_for("the printed page at the print service", lambda: printed_pages(output), timeout=60)[0]
        readout = wait_for("the resolution read-out", lambda: find_where(preview, "label", lambda n: n.startswith("xdpi=")))
        assert readout.name == "xdpi=600  ydpi=600", f"the status bar says {readout.name!r}"
        # The job is followed until the service has printed it, which is then said.
        printed = wait_for("the job's fate", lambda: find_where(program.app, "label", lambda n: "was printed" in n),
                           timeout=60)
        assert printed.name == "The job was printed on the printer jigsaw-pdf.", f"the message says {printed.name!r}"
        wait_for("the job's state", lambda: find(preview, "label", "Printed"))
        subprocess.run(["xdotool", "key", "--clearmodifiers", "Return"], check=True)
        wait_for("the message to close", lambda: find_where(program.app, "label", lambda n: "was printed" in n) is None)

        folder = tempfile.mkdtemp()
        # pdftoppm smooths pictures it enlarges less than four times: rendered so that every composed
        # pixel covers at least 4 x 4 rendered pixels, the page shows the pixels as printed.
        render_dpi = -(-4 * PRINTER_DPI * COMPOSED_W // (area_w * factor) // 10) * 10
        subprocess.run(["pdftoppm", "-r", str(render_dpi), "-singlefile", pdf, os.path.join(folder, "page")], check=True)
        with open(os.path.join(folder, "page.ppm"), "rb") as f:
            page = parse_ppm(f.read())
        subprocess.run(["convert", os.path.join(folder, "page.ppm"), os.path.join(shots, "printed-page.png")], check=True)

        # Where the picture must be, in rendered pixels: the printable corner plus the margins; its
        # size is the picture area's times the whole-number printer-to-screen ratio.
        scale = render_dpi / PRINTER_DPI
        rect = (round((PRINTABLE_LEFT + float(LEFT_MARGIN)) * render_dpi),
                round((PRINTABLE_TOP + float(TOP_MARGIN)) * render_dpi),
                round(area_w * factor * scale), round(area_h * factor * scale))
        mean = check_page(page, rect, composed_board(picture))

        # "Setup" opens the printer dialog for setting up: titled so, and confirmed with "OK".
        click(*centre_of(wait_for("the entry 'Setup'", lambda: find(bar, "menu item", "Setup"))))
        answer_printer_dialog("^Printer setup$", os.path.join(shots, "printer-setup-dialog.png"),
                              lambda: find_where(program.app, "push button", lambda n: n == "OK"))

        # A queue that refuses jobs: "Print" says so with the service's reason, and nothing arrives.
        subprocess.run(["cupsreject", "-h", os.environ["CUPS_SERVER"], "-r", REFUSAL, "jigsaw-pdf"], check=True)
        click(*centre_of(wait_for("the entry 'Print'", lambda: find(bar, "menu item", "Print"))))
        answer_printer_dialog("^Print$", None, lambda: True)
        refused = wait_for("the refusal", lambda: find_where(program.app, "label", lambda n: "refused" in n))
        assert REFUSAL in refused.name and "jigsaw-pdf" in refused.name, f"the message says {refused.name!r}"
        Screenshot(os.path.join(shots, "print-refused.png"))
        subprocess.run(["xdotool", "key", "--clearmodifiers", "Return"], check=True)
        wait_for("the refusal to close", lambda: find_where(program.app, "label", lambda n: "refused" in n) is None)
        time.sleep(1.0)
        assert printed_pages(output) == [pdf], f"a refused job arrived: {printed_pages(output)}"

        # At 400 % the window stays on the screen with its controls in it; the picture area scrolls.
        zoom = wait_for("the zoom bar", lambda: find(preview, "scroll bar", "Zoom"))
        zoom.queryValue().currentValue = 100
        wait_for("Zoom 400%", lambda: find(preview, "label", "Zoom 400%"))
        time.sleep(1.0)
        screen_w, screen_h = map(int, subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                                                     text=True, check=True).stdout.split())
        wx, wy, ww, wh = extents(preview)
        assert wx >= 0 and wy >= 0 and wx + ww <= screen_w and wy + wh <= screen_h, \
            f"at 400 % the window lies at {(wx, wy, ww, wh)} on a {screen_w} x {screen_h} screen"
        lx, ly, lw, lh = extents(find(preview, "text", "Left"))
        assert wx <= lx and lx + lw <= wx + ww and wy <= ly and ly + lh <= wy + wh, "the box 'Left' is outside the window"
        Screenshot(os.path.join(shots, "print-preview-400.png"))

        program.exit_from_menu()
    finally:
        program.kill()
    print(f"end-to-end: the board printed through the preview at {rect} on the page "
          f"(mean difference {mean:.1f}); the page is {pdf}")


if __name__ == "__main__":
    main()
