"""A stand-in for the desktop portal's Screenshot interface on the session bus, as the desktops'
portals offer it: Screenshot(parent_window, options) returns the request object
.../request/SENDER/TOKEN and the answer comes as that object's Response signal.

Usage: screenshot_portal.py READY_FILE MODE [PICTURE]
  answer PICTURE  answers with the picture file's file:// address
  cancel          answers that the user cancelled
  silent          never answers
Writes "ready" to READY_FILE once it owns its name, and one line per call to the standard output."""

import sys
from urllib.parse import quote

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Screenshot">
    <method name="Screenshot">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""

ready_file, mode = sys.argv[1], sys.argv[2]
picture = sys.argv[3] if mode == "answer" else None


def on_call(connection, sender, path, interface, method, parameters, invocation):
    parent_window, options = parameters.unpack()
    token = options.get("handle_token", "t0")
    handle = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender[1:].replace(".", "_"), token)
    print("Screenshot token=%s interactive=%s" % (token, options.get("interactive")), flush=True)
    invocation.return_value(GLib.Variant("(o)", (handle,)))
    if mode == "silent":
        return

    def respond():
        if mode == "answer":
            answer = (0, {"uri": GLib.Variant("s", "file://" + quote(picture))})
        else:
            answer = (1, {})
        connection.emit_signal(sender, handle, "org.freedesktop.portal.Request", "Response",
                               GLib.Variant("(ua{sv})", answer))
        return False

    GLib.timeout_add(50, respond)


def on_property(connection, sender, path, interface, name):
    return GLib.Variant("u", 1)


def on_bus(connection, name):
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    connection.register_object("/org/freedesktop/portal/desktop", node.interfaces[0], on_call, on_property, None)


def on_name(connection, name):
    with open(ready_file, "w") as f:
        f.write("ready\n")


def on_name_lost(connection, name):
    print("could not own " + name, file=sys.stderr, flush=True)
    loop.quit()


loop = GLib.MainLoop()
Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE,
                 on_bus, on_name, on_name_lost)
loop.run()
sys.exit(1)
