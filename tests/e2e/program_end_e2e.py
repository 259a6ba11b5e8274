"""The combination grid's temporary files (JIG*.TMP) are deleted however the program ends: on SIGTERM
and on SIGHUP (a logout) it quits in order with status 0, and when its display goes away under it
(the X server killed) it still deletes them on its way out. Each time a clipboard picture was first
put into a slot through the slot menu, so that a temporary file exists."""

import os
import signal
import subprocess
import sys
import tempfile
import time

from compose_tools_e2e import choose_from_open_menu, grid_files
from desktop_session import Program, click, extents, find, program_window, wait_for, write_bitmap


def fill_a_slot(program, png, own_temp):
    """A picture put on the clipboard with xclip goes into the first slot of "Combine Pictures"."""
    clip = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-t", "image/png", "-i", png],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    program.menu("Edit", "Combine Pictures")
    window = program_window(program, "Combining pictures")
    time.sleep(0.5)
    gx, gy, _, _ = extents(wait_for("the slots", lambda: find(window, "filler", "Slots")))
    click(gx + 16 + 100, gy + 16 + 100, button=3)
    choose_from_open_menu(2)
    files = wait_for("the clipboard picture's file", lambda: grid_files(own_temp))
    assert all(name.endswith(".TMP") for name in files), files
    return clip


def ended_by_signal(binary, png, number):
    own_temp = tempfile.mkdtemp()
    os.environ["TMPDIR"] = own_temp
    program = Program(binary)
    clip = None
    try:
        clip = fill_a_slot(program, png, own_temp)
        program.process.send_signal(number)
        status = program.wait_for_exit()
        assert status == 0, f"after {signal.Signals(number).name} the program ended with {status}"
        assert not grid_files(own_temp), f"{signal.Signals(number).name} left {grid_files(own_temp)}"
    finally:
        program.kill()
        if clip and clip.poll() is None:
            clip.kill()
            clip.wait()


def start_display():
    """A second virtual X server, which the test may kill; returns (process, display name)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        assert chunk, "the second X server did not start"
        number += chunk
    os.close(read_end)
    display = ":" + number.decode().strip()
    wait_for("the second X server", lambda: subprocess.run(["xdpyinfo", "-display", display],
                                                            capture_output=True).returncode == 0)
    return server, display


def display_lost(binary, png):
    own_temp = tempfile.mkdtemp()
    os.environ["TMPDIR"] = own_temp
    first_display = os.environ["DISPLAY"]
    server, os.environ["DISPLAY"] = start_display()
    program = None
    clip = None
    try:
        program = Program(binary)
        clip = fill_a_slot(program, png, own_temp)
        server.kill()
        server.wait()
        status = program.wait_for_exit()
        # A status, not a signal: the program ended through exit(), which deletes the files.
        assert status > 0, f"without its display the program ended with {status}"
        assert not grid_files(own_temp), f"the display's loss left {grid_files(own_temp)}"
    finally:
        if program:
            program.kill()
        if server.poll() is None:
            server.kill()
            server.wait()
        if clip and clip.poll() is None:
            clip.kill()
            clip.wait()
        os.environ["DISPLAY"] = first_display


def main():
    binary = sys.argv[1]
    folder = tempfile.mkdtemp()
    source = os.path.join(folder, "picture.bmp")
    write_bitmap(source, 60, 40, lambda x, y: (x * 4, y * 6, 90))
    png = os.path.join(folder, "picture.png")
    subprocess.run(["convert", source, png], check=True)
    for number in (signal.SIGTERM, signal.SIGHUP):
        ended_by_signal(binary, png, number)
    display_lost(binary, png)
    print("end-to-end: the grid's temporary files are gone after SIGTERM, SIGHUP and the display's loss")


if __name__ == "__main__":
    main()
