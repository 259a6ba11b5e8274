"""The program in the desktop's language: with LANGUAGE=de the board window's title, its menus and the
game strip are German, and so is Qt's own open dialog; with LANGUAGE=xx, a language the program does
not have, everything stays English. Read over the accessibility bus."""

import os
import subprocess
import sys

import time

from desktop_session import (WINDOW_TITLE, Program, find, find_node, find_where, kept_game_file, keys, wait_for,
                             window_visible)

binary = sys.argv[1]


def started_in(language, title):
    os.environ["LANGUAGE"] = language
    program = Program(binary, wait_for_board=False)
    program.frame = wait_for(f"the board window titled {title!r}", lambda: find(program.app, "frame", title))
    wait_for(f"the window {title!r} visible", lambda: window_visible(title))
    return program


def new_game(title, dialog):
    """An Easy game: "New game…" from its key (Ctrl+N), accepted with Enter."""
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title, "windowactivate", "--sync"],
                   check=True, capture_output=True, timeout=10)
    time.sleep(0.3)
    keys("ctrl+n")
    wait_for(f"the dialog {dialog!r}", lambda: window_visible(dialog))
    keys("Return")


def strip_text(program, description, word):
    """The game strip's text once it holds `word`."""
    strip = wait_for("the game strip", lambda: find_node(program.frame, lambda n: n.description == description))
    wait_for(f"{word!r} in the game strip", lambda: word in strip.name)
    return strip.name


program = started_in("de", "Bilderpuzzle zum Gedächtnistraining")
try:
    bar = find(program.frame, "menu bar", "")
    captions = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
    for caption in ("Datei", "Raster", "Bearbeiten", "Bild", "Spiel", "Hilfe"):
        assert caption in captions, f"no German menu {caption!r}: {captions}"
    new_game("Bilderpuzzle zum Gedächtnistraining", "Neues Spiel")
    strip = strip_text(program, "Spiel", "Leicht")
    assert "Einprägen" in strip or "Züge" in strip, f"the game strip is not German: {strip!r}"
    # "Bild öffnen" from its key: the dialog is modal, so a menu action over the bus would wait for it.
    keys("ctrl+o")
    # Qt's own dialog, in German from Qt's translation.
    wait_for("the open dialog's Abbrechen", lambda: find_where(
        program.app, "push button", lambda name: name.replace("&", "") == "Abbrechen"))
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    print("German menus, game strip and open dialog:", captions, strip)
finally:
    program.kill()

# The German game was left running: the next start would offer to continue it.
os.remove(kept_game_file())
program = started_in("xx", WINDOW_TITLE)
try:
    bar = find(program.frame, "menu bar", "")
    captions = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
    assert "File" in captions and "Help" in captions, f"not English with LANGUAGE=xx: {captions}"
    new_game(WINDOW_TITLE, "New game")
    strip = strip_text(program, "Game", "Easy")
    assert "Memorise" in strip or "moves" in strip, f"the game strip is not English: {strip!r}"
    print("LANGUAGE=xx falls back to English:", captions, strip)
finally:
    program.kill()
