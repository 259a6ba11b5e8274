"""What an end-to-end test needs to drive the real program as a person would: the accessibility bus
for menus and controls, xdotool for the mouse, and screenshots for what is on screen."""

import os
import re
import subprocess
import time

import pyatspi

WINDOW_TITLE = "Jigsaw puzzle game for memory exercise"


class Screenshot:
    """The whole screen as RGB rows."""

    def __init__(self, path=None):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        if path:
            subprocess.run(["convert", "ppm:-", path], input=data, check=True)
        self.width, self.height, self.pixels = parse_ppm(data)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])


def parse_ppm(data):
    """Width, height and RGB bytes of a binary PPM with 8 bits per sample."""
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255", "unexpected PPM header"
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def picture_file(path):
    """A picture file decoded to (width, height, rgb bytes) by ImageMagick."""
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    return parse_ppm(data)


def wait_for(what, condition, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    raise AssertionError("timed out waiting for " + what)


def find_node(node, accept, depth=0):
    """The first accessible below node (node itself included) that accept takes."""
    if node is None or depth > 14:
        return None
    try:
        if accept(node):
            return node
        for child in node:
            found = find_node(child, accept, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def find_where(node, role, accept):
    """The first accessible below node with this role name whose accessible name passes accept."""
    return find_node(node, lambda n: n.getRoleName() == role and accept(n.name))


def find_named(node, name):
    """The first accessible below node with this accessible name, whatever its role."""
    return find_node(node, lambda n: n.name == name)


def game_strip(program):
    """The text of the game strip above the board, as a screen reader reads it: its description is
    "Game", its name its whole text."""
    return wait_for("the game strip", lambda: find_node(program.frame, lambda n: n.description == "Game")).name


def cells_clear_of(accessible, origin, cells, cell_w, cell_h, line=1):
    """The board cells that an accessible laid over the board (the countdown, the banner) leaves free."""
    ax, ay, aw, ah = extents(accessible)
    x, y = origin
    return [cell for cell in cells
            if ax + aw <= x + cell[0] * (cell_w + line) or ax >= x + (cell[0] + 1) * (cell_w + line)
            or ay + ah <= y + cell[1] * (cell_h + line) or ay >= y + (cell[1] + 1) * (cell_h + line)]


def keys(*names):
    """Real key presses, one after another, to the window that has the keyboard."""
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(0.4)


def find(node, role, name):
    """The first accessible below node with this role name and accessible name."""
    return find_where(node, role, lambda candidate: candidate == name)


def extents(accessible):
    """An accessible's place and size on the screen: x, y, width, height."""
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def centre_of(accessible):
    x, y, w, h = extents(accessible)
    return x + w // 2, y + h // 2


class Program:
    """The real program, started on the test's display with the accessibility bridge on."""

    def __init__(self, binary, *args, wait_for_board=True, platform="xcb"):
        self.desktop = pyatspi.Registry.getDesktop(0)  # brings the registry up before the program
        self.platform = platform
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM=platform)
        self.process = subprocess.Popen([binary, *args], env=env)
        self.app = wait_for("the program on the accessibility bus", self._app)
        if wait_for_board:
            self.wait_for_board()

    def wait_for_board(self):
        self.frame = wait_for("the board window", lambda: find(self.app, "frame", WINDOW_TITLE))
        if self.platform != "xcb":  # no X server to ask: the window as the accessibility bus sees it
            wait_for("the board window on screen", lambda: self.frame.getState().contains(pyatspi.STATE_SHOWING))
            return
        # Not `search --sync`: it gives up at once when another window (a message box just closed)
        # vanishes while it reads the windows' names.
        wait_for("the board window visible on the X server", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", WINDOW_TITLE],
            capture_output=True, text=True, timeout=20).stdout.strip())
        time.sleep(1.0)  # let the window manager place it and the first paint land

    def _app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == os.path.basename(self.process.args[0]):
                return app
        return None

    def control(self, role, name):
        return wait_for(f"{role} '{name}'", lambda: find(self.frame, role, name))

    def file_panel(self, path):
        """The status panel that shows the board's file: its name on screen, the whole path as the
        panel's description."""
        panel = wait_for(f"the file panel of '{path}'", lambda: find_node(
            self.frame, lambda n: n.getRoleName() == "label" and n.description == path))
        assert panel.name == os.path.basename(path), panel.name
        return panel

    def extents(self, role, name):
        """Screen rectangle (x, y, width, height) of a control."""
        e = self.control(role, name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return e.x, e.y, e.width, e.height

    def menu(self, *captions):
        """Chooses a menu entry by its captions, from the menu bar down, as a screen reader would."""
        node = find(self.frame, "menu bar", "")
        for caption in captions:
            node = wait_for(f"menu entry '{caption}'", lambda: find(node, "menu item", caption))
        node.queryAction().doAction(0)

    def wait_for_exit(self, timeout=15):
        return self.process.wait(timeout=timeout)

    def exit_from_menu(self, game_in_progress=False):
        """Ends the program with File, Exit, as a person would; it must end with code 0. Nothing asks: a
        game in progress is kept for the next start, so its file is there afterwards, and without one no
        game is kept."""
        self.menu("File", "Exit")
        code = self.wait_for_exit()
        assert code == 0, f"the program ended with {code}"
        kept = os.path.exists(kept_game_file())
        assert kept == game_in_progress, ("the game in progress was not kept" if game_in_progress
                                          else "a game was kept though none was in progress")

    def answer_question(self, question, answer):
        """Waits for the program's question and presses the button of the answer."""
        wait_for(f"the question '{question}'", lambda: find_where(self.app, "label", lambda name: name == question))
        button = wait_for(f"the button '{answer}'",
                          lambda: find_where(self.app, "push button", lambda name: name.replace("&", "") == answer))
        button.queryAction().doAction(0)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def kept_game_file():
    """The text file of the game the program keeps for its next start, in the test's state folder."""
    return os.path.join(os.environ["XDG_STATE_HOME"], "jigsaw", "unfinished-game.txt")


def drag(x0, y0, x1, y1):
    """A real left-button drag with the mouse, in small steps."""
    subprocess.run(["xdotool", "mousemove", str(x0), str(y0)], check=True)
    time.sleep(0.2)
    subprocess.run(["xdotool", "mousedown", "1"], check=True)
    for i in range(1, 11):
        x = x0 + (x1 - x0) * i // 10
        y = y0 + (y1 - y0) * i // 10
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
        time.sleep(0.03)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)
    time.sleep(0.5)


def new_game_with_enter():
    """"New game…" from its key (Ctrl+N) on the board window, accepted with Enter: an Easy game unless
    the dialog was given another level before."""
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", WINDOW_TITLE, "windowactivate", "--sync"],
                   check=True, capture_output=True, timeout=10)
    time.sleep(0.3)
    keys("ctrl+n")
    wait_for("the new-game dialog", lambda: window_visible("New game"))
    keys("Return")


def blocks_on_board(program, size):
    """The block in every cell of a size x size board, {(column, row): (column, row)}, read from the
    board's accessible description while the arrow keys move the current cell over the board."""
    board = wait_for("the board", lambda: find_named(program.frame, "Board"))
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", WINDOW_TITLE, "windowactivate", "--sync"],
                   check=True, capture_output=True, timeout=10)
    keys(*["Up"] * size, "Home")
    shown = {}
    for row in range(size):
        for column in range(size):
            said = wait_for(f"the description of C{column + 1} R{row + 1}",
                            lambda: re.match(rf"C{column + 1} R{row + 1}: block of C(\d+) R(\d+)", board.description or ""))
            shown[(column, row)] = (int(said.group(1)) - 1, int(said.group(2)) - 1)
            if column < size - 1:
                keys("Right")
        keys("Down", "Home")
    return shown


def solve_with_drags(origin, shown, cell_w, cell_h, line=1):
    """Puts every block home with real drags, one swap a block, given the blocks as blocks_on_board
    reads them and the board's top left corner on screen; the number of drags."""
    x, y = origin

    def centre(cell):
        return (x + cell[0] * (cell_w + line) + cell_w // 2, y + cell[1] * (cell_h + line) + cell_h // 2)

    drags = 0
    for home in sorted(shown, key=lambda cell: (cell[1], cell[0])):
        if shown[home] == home:
            continue
        holder = next(cell for cell, block in shown.items() if block == home)
        drag(*centre(holder), *centre(home))
        shown[holder], shown[home] = shown[home], shown[holder]
        drags += 1
    return drags


def write_bitmap(path, width, height, pixel):
    """A 24-bit Windows bitmap whose pixel (x, y) is pixel(x, y) as (r, g, b)."""
    import struct
    row_size = (width * 3 + 3) // 4 * 4
    rows = []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        rows.append(bytes(row) + b"\0" * (row_size - len(row)))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def window_visible(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True)
    return found.returncode == 0 and found.stdout.strip() != b""


def tray_area():
    """The tray's rectangle (x, y, width, height) on screen."""
    ids = subprocess.run(["xdotool", "search", "--class", "trayer"], capture_output=True, text=True).stdout.split()
    best = None
    for window in ids:
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                  capture_output=True, text=True).stdout
        values = dict(line.split("=") for line in geometry.split())
        rect = (int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"]))
        if best is None or rect[2] * rect[3] > best[2] * best[3]:
            best = rect
    return best


def click(x, y, button=1):
    subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
    time.sleep(0.2)
    subprocess.run(["xdotool", "click", str(button)], check=True)


def program_windows_on_screen(program):
    """Rectangles (x, y, width, height) of the program's windows that are on screen."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid)],
                         capture_output=True, text=True).stdout.split()
    rects = []
    for window in ids:
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                  capture_output=True, text=True).stdout
        values = dict(line.split("=") for line in geometry.split())
        if int(values["WIDTH"]) > 1 and int(values["HEIGHT"]) > 1:
            rects.append((int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])))
    return rects


def program_window(program, title):
    """A window of the program other than the board, by its caption, once it is on screen. A window of
    Qt's own kind (not a main window) shows on the bus as a filler."""
    window = wait_for(f"the window '{title}'", lambda: find(program.app, "filler", title))
    wait_for(f"the window '{title}' on screen", lambda: window.getState().contains(pyatspi.STATE_SHOWING))
    return window


def text_of(accessible):
    """The whole text of a text control, as a screen reader reads it."""
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def close_window(title):
    """Closes a window as a person would from the keyboard: Alt+F4 of the window manager."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                         capture_output=True, text=True).stdout.split()
    assert ids, f"no window '{title}' on screen"
    # As a person would, Alt+F4 again when a busy window manager let the first one pass by.
    for attempt in range(3):
        for window in ids:
            subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True, capture_output=True, timeout=10)
            subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+F4"], check=True)
        try:
            wait_for(f"the window '{title}' to close", lambda: not window_visible(title), timeout=8)
            return
        except AssertionError:
            ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                                 capture_output=True, text=True).stdout.split()
    wait_for(f"the window '{title}' to close", lambda: not window_visible(title))


def compare_cell(shot, origin, cell, picture, block, cell_w=150, cell_h=75, line=1):
    """How a board cell on screen differs from a block of the picture, sampled away from the cell's
    edges: (largest, mean) difference per colour channel. origin is the first cell's top-left corner
    on screen; picture is (width, height, rgb bytes)."""
    width, _, rgb = picture
    ox = origin[0] + cell[0] * (cell_w + line)
    oy = origin[1] + cell[1] * (cell_h + line)
    worst = total = count = 0
    for dy in range(4, cell_h - 4, 6):
        for dx in range(4, cell_w - 4, 8):
            i = ((block[1] * cell_h + dy) * width + block[0] * cell_w + dx) * 3
            for a, b in zip(shot.pixel(ox + dx, oy + dy), rgb[i:i + 3]):
                worst = max(worst, abs(a - b))
                total += abs(a - b)
                count += 1
    return worst, total / count
