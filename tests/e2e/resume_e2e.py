"""An unfinished game survives the program's end: a game scrambled and played a few moves, the program
ended with SIGTERM (as a logout ends it), started again and "Continue" answered shows the same
arrangement in the solution window and the same moves in the game strip. Then one more move, the
program killed with SIGKILL as soon as the kept game's file has that move, started again: the move is
there, also after a SIGTERM that closed the question unanswered."""

import os
import re
import signal
import sys

from desktop_session import (Program, close_window, drag, find, game_strip, kept_game_file, program_window, text_of,
                             wait_for)

CELL_W, CELL_H, LINE = 150, 75, 1
CONTINUE = "Continue the unfinished game?"


def moves_of(strip):
    said = re.search(r"(\d+) moves? \(fewest (\d+)\)", strip)
    assert said, f"the game strip shows no game: {strip!r}"
    return int(said.group(1)), int(said.group(2))


def solution(program):
    """The solution window's listing (a peek), read and the window closed again."""
    program.menu("Image", "Show Solution")
    window = program_window(program, "Puzzle solution")
    memo = wait_for("the solution listing", lambda: find(window, "text", "Solution"))
    listing = text_of(memo)
    close_window("Puzzle solution")
    return listing


def kept_moves():
    """The moves the kept game's file says, or None while there is no whole file."""
    try:
        with open(kept_game_file()) as f:
            said = re.search(r"^moves (\d+) ", f.read(), re.MULTILINE)
    except FileNotFoundError:
        return None
    return int(said.group(1)) if said else None


def swap_numbers(listing, a, b):
    """The listing after the blocks of cells a and b changed places: the two cell numbers exchanged."""
    swapped = {str(a): str(b), str(b): str(a)}
    return re.sub(r"\d+", lambda m: swapped.get(m.group(0), m.group(0)), listing)


def centre(program, column, row):
    """The middle of a board cell on the screen (the built-in picture at 1:1, 4 rows of 3 cells)."""
    x, y, _, _ = program.extents("filler", "Board cells")
    return x + column * (CELL_W + LINE) + CELL_W // 2, y + row * (CELL_H + LINE) + CELL_H // 2


def start_and_continue(binary):
    program = Program(binary)
    program.answer_question(CONTINUE, "Yes")
    wait_for("the game taken up", lambda: " moves (fewest " in game_strip(program) or " move (fewest " in game_strip(program))
    return program


def main():
    binary = sys.argv[1]

    program = Program(binary)
    try:
        program.menu("Grid", "Randomize", "No rotation")
        wait_for("the game", lambda: " (fewest " in game_strip(program))
        drag(*centre(program, 0, 0), *centre(program, 2, 3))
        drag(*centre(program, 1, 1), *centre(program, 1, 2))
        wait_for("two moves", lambda: moves_of(game_strip(program))[0] == 2)
        before = solution(program)
        strip_before = game_strip(program)
        program.process.send_signal(signal.SIGTERM)
        code = program.wait_for_exit()
        assert code == 0, f"the program ended with {code} on SIGTERM"
        assert os.path.exists(kept_game_file()), "SIGTERM did not keep the game"
    finally:
        program.kill()

    program = start_and_continue(binary)
    try:
        strip = game_strip(program)
        assert moves_of(strip) == moves_of(strip_before), f"before {strip_before!r}, after {strip!r}"
        after = solution(program)
        assert after == before, f"the solution was {before!r} and is {after!r}"

        # One more move, and the program killed as soon as the move is on the disc.
        moves = moves_of(game_strip(program))[0]
        drag(*centre(program, 0, 0), *centre(program, 1, 0))
        wait_for("the move in the kept game's file", lambda: kept_moves() == moves + 1)
        program.process.kill()
        program.process.wait()
    finally:
        program.kill()

    # A logout while the question is open leaves the question unanswered: the game stays kept.
    program = Program(binary)
    try:
        wait_for("the question", lambda: find(program.app, "label", CONTINUE))
        program.process.send_signal(signal.SIGTERM)
        assert program.wait_for_exit() == 0, "the program did not end well on SIGTERM during its question"
        assert kept_moves() == moves + 1, "SIGTERM during the question dropped the kept game"
    finally:
        program.kill()

    program = start_and_continue(binary)
    try:
        assert moves_of(game_strip(program))[0] == moves + 1, f"the move is lost: {game_strip(program)!r}"
        last = solution(program)
        assert last == swap_numbers(after, 1, 2), f"the solution was {after!r} and is {last!r} after cells 1 and 2 swapped"
        program.exit_from_menu(game_in_progress=True)
    finally:
        program.kill()
    print(f"end-to-end: a game of {moves} moves came back after SIGTERM with the same solution, and its next move "
          f"after SIGKILL")


if __name__ == "__main__":
    main()
