"""Morvane as a screen reader meets it over the AT-SPI bus, the way Orca reads
it: the names, roles, texts and descriptions that arrive through Qt's bridge,
the description change that tells the focused field's user of new results,
the context menu while it is open, the Graph window's text alternative, and
no decorations or wrong window roles. Runs inside screen-reader-session.sh.
Usage: screen-reader-checks.py PROGRAM
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402  (it reaches the bus only when first asked)

TIMEOUT = 10  # seconds for any one thing to happen
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, file=sys.stderr)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition, timeout=TIMEOUT):
    """Polls condition (pumping the event loop) until it gives a true value."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = condition()
        except GLib.Error:
            value = None  # an object went away while it was read
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("timed out waiting for " + what)
        time.sleep(0.02)


def start_accessibility_bus():
    """The bus launcher puts the accessibility bus on the session bus; the
    registry daemon then serves the desktop on it."""
    daemons = [subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])]
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def address():
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                  GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 500, None)
        return reply.unpack()[0]

    bus = Gio.DBusConnection.new_for_address_sync(
        wait_for("the accessibility bus", address),
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    daemons.append(subprocess.Popen(["/usr/libexec/at-spi2-registryd"]))

    def registry_serves():
        reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                              GLib.Variant("(s)", ("org.a11y.atspi.Registry",)), GLib.VariantType("(b)"),
                              Gio.DBusCallFlags.NONE, 500, None)
        return reply.unpack()[0]

    wait_for("the registry daemon", registry_serves)
    return daemons


def tree(node, depth=0):
    """Every object under node, with its depth."""
    yield node, depth
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from tree(child, depth + 1)


def find(root, role, name=None):
    """The first object of the role (and name) under root, read afresh."""
    root.clear_cache()
    for node, _ in tree(root):
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
    return None


def focused(node):
    return node.get_state_set().contains(Atspi.StateType.FOCUSED)


def text_of(node):
    text = node.queryText()
    return text.getText(0, -1)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def describe(node, depth):
    text = ""
    if "Text" in node.get_interfaces():
        text = " text=%r" % text_of(node)
    return "%s[%s] %r%s%s" % ("  " * depth, node.getRoleName(), node.name, text,
                              " description=%r" % node.description if node.description else "")


def start_window_manager():
    """Openbox, which gives the program's windows the input focus as a desktop does."""
    ready = os.path.join(os.environ["XDG_RUNTIME_DIR"], "window-manager-ready")
    manager = subprocess.Popen(["openbox", "--sm-disable", "--startup", "touch " + ready])
    wait_for("the window manager", lambda: os.path.exists(ready))
    return manager


def check_window_roles(app):
    roles = {app.getChildAtIndex(i).getRoleName() for i in range(app.childCount)}
    check(roles <= {"frame", "dialog"}, "top-level windows are frames or dialogs, not %s" % sorted(roles))


def check_results_while_typing(page):
    """The fields, the result labels, and what the focused field tells as the
    user types 1, -3, 2: Orca presents the text a description change carries
    when it comes from the focused object."""
    told = []

    def on_description(event):
        told.append((event.source.name, event.any_data, focused(event.source)))

    pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")

    fields = [find(page, "text", name) for name in ("Coefficient of X squared", "Coefficient of X", "Constant term")]
    check(all(fields), "the three fields are named for their coefficients")
    fields[0].queryComponent().grabFocus()
    wait_for("field 1 focused", lambda: focused(fields[0]))
    xdotool("type", "--delay", "20", "1")
    xdotool("key", "Return")
    xdotool("type", "--delay", "20", "--", "-3")
    xdotool("key", "Return")
    xdotool("type", "--delay", "20", "2")
    wait_for("the typed coefficients", lambda: [text_of(field) for field in fields] == ["1", "-3", "2"])

    results = "X1 = 2.00, X2 = 1.00"
    wait_for("the results told in the focused field", lambda: ("Constant term", results, True) in told)
    check(all(field.description == results for field in fields),
          "every field of the page carries the results: %r" % [field.description for field in fields])

    for name, caption, value in (("X1, first root", "=2.00", "X1 = 2"), ("X2, second root", "=1.00", "X2 = 1")):
        label = find(page, "label", name)
        check(label is not None, "a result label is named %r" % name)
        if label is None:
            continue
        check(text_of(label) == caption, "%s shows %r as its text, not %r" % (name, caption, text_of(label)))
        # The exact form is worked out off the window's thread, at the first asking.
        wait_for("the exact form of %s" % name, lambda: "working" not in label.description)
        lines = label.description.split("\n")
        check(lines[:2] == [value, "Exact: " + value.split(" = ")[1]],
              "%s describes its value and exact form, not %r" % (name, label.description))

    # Back to no result, and back again.
    del told[:]
    xdotool("key", "BackSpace")
    wait_for("the incomplete results told", lambda: ("Constant term", "X1 = ?, X2 = ?", True) in told)
    xdotool("type", "2")
    wait_for("the results told again", lambda: ("Constant term", results, True) in told)
    pyatspi.Registry.deregisterEventListener(on_description, "object:property-change:accessible-description")
    return fields


def check_context_menu(app, page):
    """Opened with a right-click on an empty spot of the page, the menu is in
    the tree, its items named, and gone once closed."""
    x, y, width, height = page.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(x + width - 10), str(y + height - 10), "click", "3")
    menu = wait_for("the context menu in the tree", lambda: find(app, "popup menu"))
    items = [menu.getChildAtIndex(i).name for i in range(menu.childCount)]
    check(items == ["Copy problem and solution", "Copy exact answers", "Copy as LaTeX", "Show working\u2026",
                    "Show graph\u2026"], "the context menu's items are named: %r" % items)
    parent = menu.parent
    check(parent is not None and parent.getChildAtIndex(menu.getIndexInParent()) == menu,
          "the open menu is a child of its parent")
    xdotool("key", "Escape")
    wait_for("the closed menu gone", lambda: find(app, "popup menu") is None)


def check_graph_window(app, field):
    field.queryComponent().grabFocus()
    wait_for("a field focused", lambda: focused(field))
    xdotool("key", "ctrl+g")
    graph = wait_for("the Graph window", lambda: find(app, "frame", "Graph"))
    check(graph.description == "Graph of P(X) = 1X\u00B2-3X+2. It meets the X axis at 1.00, 2.00. "
                               "Turning point (1.50, \u22120.25).",
          "the graph's text alternative, not %r" % graph.description)


def check_no_decoration(app, field):
    """The inverse 2x2 page, with its brackets, shows none of them."""
    field.queryComponent().grabFocus()
    wait_for("a field focused", lambda: focused(field))
    xdotool("key", "alt+e")
    # The entry by its name, wherever the selector lists it.
    xdotool("type", "Inverse Matrix 2")
    xdotool("key", "Return")
    inverse = wait_for("the inverse 2x2 page", lambda: find(app, "filler", "Inverse Matrix 2x2"))
    wait_for("its fields", lambda: find(inverse, "text", "Row 1, column 1"))
    unnamed = [describe(node, 0) for node, depth in tree(inverse) if depth > 0 and not node.name]
    check(not unnamed, "no unnamed objects on the inverse page: %r" % unnamed)


def main(program):
    daemons = [start_window_manager(), *start_accessibility_bus()]
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    if "ASAN_OPTIONS" in environment:
        # The xcb platform's keymap library copies names with strndup out of
        # replies that hold no terminating zero, which strict string checks
        # take for a read past the buffer; every other check stays.
        environment["ASAN_OPTIONS"] += ":strict_string_checks=0"
    morvane = subprocess.Popen([program], env=environment)
    desktop = pyatspi.Registry.getDesktop(0)

    def application():
        for index in range(desktop.childCount):
            candidate = desktop.getChildAtIndex(index)
            if candidate is not None and candidate.get_process_id() == morvane.pid:
                return candidate
        return None

    app = None
    try:
        app = wait_for("Morvane on the bus", application)
        page = wait_for("the quadratic page", lambda: find(app, "filler", "Quadratic Equation"))
        check_window_roles(app)
        fields = check_results_while_typing(page)
        check_context_menu(app, page)
        check_graph_window(app, fields[2])
        check_no_decoration(app, fields[2])
        check_window_roles(app)
    except TimeoutError as error:
        check(False, str(error))
        if app is not None:
            app.clear_cache()
            print("The tree as it stood:", file=sys.stderr)
            for node, depth in tree(app):
                print(describe(node, depth), file=sys.stderr)
    finally:
        morvane.terminate()
        morvane.wait(TIMEOUT)
        for daemon in daemons:
            daemon.terminate()
            daemon.wait(TIMEOUT)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
