"""The photo album over the real program: a folder of 30 photos made here (five of them stored lying on
their side with the EXIF orientation 6, one damaged) is the album's folder, set in the settings file
before the start. Game › Pictures… lists 30 photos, one marked unreadable, and makes upright
thumbnails in the desktop's cache; with "Take the next photo for each new game" ticked, three new games
play three different photos, named in the board's file panel as the accessibility bus reads it."""

import hashlib
import os
import subprocess
import sys
import tempfile
import urllib.parse

import pyatspi

from desktop_session import (Program, Screenshot, find, find_node, game_strip, keys, picture_file, program_window, wait_for,
                             window_visible)
from photo_command_line_e2e import STORED_H, STORED_W, seen_colour, write_jpeg

TURNED = 5
PLAIN = 24


def thumbnail_of(path):
    """The normal-size thumbnail file of a photo, as the freedesktop standard names it."""
    uri = "file://" + urllib.parse.quote(path, safe="/-_.!~*'()&=:@+$,")
    name = hashlib.md5(uri.encode()).hexdigest() + ".png"
    return os.path.join(os.environ["XDG_CACHE_HOME"], "thumbnails", "normal", name)


def make_photos(folder):
    turned = []
    for i in range(TURNED):
        path = os.path.join(folder, f"portrait {i}.jpg")
        write_jpeg(path)
        turned.append(path)
    for i in range(PLAIN):
        # A plain colour with a dark corner: blocks that differ, so that a game scrambles them.
        subprocess.run(["convert", "-size", "320x200", f"xc:rgb({40 + 8 * i},{200 - 6 * i},120)", "-fill", "black",
                        "-draw", f"rectangle 0,0 {60 + i},{40 + i}", os.path.join(folder, f"landscape {i:02}.jpg")],
                       check=True)
    damaged = os.path.join(folder, "damaged.jpg")
    with open(damaged, "wb") as f:
        f.write(b"\xFF\xD8\xFF\xE0 this is no JPEG")
    return turned, damaged


def preset_folder(folder):
    settings = os.path.join(os.environ["XDG_CONFIG_HOME"], "jigsaw")
    os.makedirs(settings, exist_ok=True)
    with open(os.path.join(settings, "jigsaw.conf"), "w") as f:
        f.write(f"[album]\nfolders={folder}\ntakeNext=false\n")


def check_upright(path):
    """The thumbnail of a photo stored 600 x 400 and seen 400 x 600: portrait, with the seen picture's
    colours near its corners, each taken in the middle of one of the pattern's squares."""
    width, height, pixels = picture_file(thumbnail_of(path))
    assert (width, height) == (85, 128), f"the thumbnail of {path} is {width} x {height}"
    seen_w, seen_h = STORED_H, STORED_W
    for u, v in ((60, 60), (340, 60), (60, 540), (340, 540)):
        x, y = round(u * width / seen_w), round(v * height / seen_h)
        i = (y * width + x) * 3
        shown = tuple(pixels[i:i + 3])
        assert all(abs(a - b) <= 8 for a, b in zip(shown, seen_colour(u, v))), \
            f"the thumbnail of {path} shows {shown} at {x},{y}, not {seen_colour(u, v)}"


def new_game_from_menu(program):
    """Game › New game… chosen over the accessibility bus, and the dialog accepted with Enter."""
    program.menu("Game", "New game…")
    wait_for("the new-game dialog", lambda: window_visible("New game"))
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "New game", "windowactivate", "--sync"],
                   check=True, capture_output=True, timeout=10)
    keys("Return")
    wait_for("the new-game dialog closed", lambda: not window_visible("New game"))


def main():
    binary, shots = sys.argv[1], sys.argv[2]
    os.makedirs(shots, exist_ok=True)
    assert os.environ.get("XDG_CACHE_HOME"), "no cache folder of the test's own"
    folder = tempfile.mkdtemp()
    turned, damaged = make_photos(folder)
    preset_folder(folder)

    program = Program(binary)
    try:
        program.menu("Game", "Pictures…")
        window = program_window(program, "Pictures")
        photos = wait_for("the photos", lambda: find(window, "list", "Photos"))
        wait_for("the reading to end", lambda: find_node(window, lambda n: n.getRoleName() == "label"
                                                         and n.name == "30 photos"), timeout=60)
        items = [photos.getChildAtIndex(i) for i in range(photos.childCount)]
        names = sorted(item.name for item in items)
        assert len(names) == 30, f"the album lists {len(names)} photos: {names}"
        unreadable = [item.name for item in items if item.description.startswith("Cannot be read")]
        assert unreadable == ["damaged.jpg"], f"marked unreadable: {unreadable}"
        Screenshot(os.path.join(shots, "album.png"))
        for path in turned:
            check_upright(path)
        assert not os.path.exists(thumbnail_of(damaged))

        take = wait_for("the check box", lambda: find(window, "check box", "Take the next photo for each new game"))
        take.queryAction().doAction(0)
        wait_for("the box ticked", lambda: take.getState().contains(pyatspi.STATE_CHECKED))
        find(window, "push button", "Close").queryAction().doAction(0)
        wait_for("the album closed", lambda: not window_visible("^Pictures$"))

        played = []
        for _ in range(3):
            new_game_from_menu(program)
            panel = wait_for("the photo's name in the file panel", lambda: find_node(
                program.frame, lambda n: n.getRoleName() == "label" and n.description.startswith(folder + "/")
                and n.description not in played))
            assert panel.name == os.path.basename(panel.description), (panel.name, panel.description)
            played.append(panel.description)
            wait_for("the game on the photo", lambda: "Memorise" in game_strip(program) or "moves" in game_strip(program))
        assert len(set(played)) == 3 and damaged not in played, f"the games played {played}"
        Screenshot(os.path.join(shots, "album-games.png"))
        program.exit_from_menu(game_in_progress=True)
    finally:
        program.kill()


if __name__ == "__main__":
    main()
