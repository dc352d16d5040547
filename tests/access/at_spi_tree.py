#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Pohybovnik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads the window through AT-SPI as a screen reader does and checks what it hears.

Usage: at_spi_tree.py PROGRAM

Starts a private D-Bus session (dbus-run-session) with its own accessibility bus, an X server
(Xvfb) and the program on it in a Czech locale, then walks the accessible tree: the role, name
and value of every object, the time cursor set in seconds, a vector switched by its action,
and the texts a screen reader is told of as they change. Exits 77 (skipped) only where
AT-SPI cannot run at all.
"""

import os
import re
import shutil
import subprocess
import sys
import time

SKIP = 77
PRIVATE_SESSION = "POHYBOVNIK_AT_SPI_SESSION"
NUM = r"-?\d+,\d\d"


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIP)


if len(sys.argv) != 2:
    sys.exit(__doc__)
PROGRAM = os.path.abspath(sys.argv[1])

# A session bus of its own, so that nothing of the user's desktop listens or answers.
if os.environ.get(PRIVATE_SESSION) != "1":
    if shutil.which("dbus-run-session") is None:
        skip("dbus-run-session is missing (Debian package dbus)")
    os.environ[PRIVATE_SESSION] = "1"
    # Nor does anything reach the user's display or accessibility bus.
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS"):
        os.environ.pop(name, None)
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi
except (ImportError, ValueError) as error:
    skip("pyatspi cannot be loaded (Debian packages python3-pyatspi, at-spi2-core): %s" % error)
if shutil.which("Xvfb") is None:
    skip("Xvfb is missing (Debian package xvfb)")
if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
    skip("the accessibility bus is missing (Debian package at-spi2-core)")

failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL: " + what)


def wait_for(condition, what, timeout=30.0):
    """Runs the event loop until condition() holds; a failure after timeout seconds."""
    end = time.monotonic() + timeout
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise SystemExit("FAIL: timed out waiting for " + what)
        context.iteration(False)
        time.sleep(0.02)


# The tree a screen reader finds at start, in order: depth below the frame, role, name.
# NUM stands for a number shown with the Czech decimal comma.
EXPECTED = [
    (0, "frame", "Pohybovnik"),
    (1, "panel", "Zobrazit"),
    (2, "check box", "r — polohový vektor"),
    (2, "check box", "v — rychlost"),
    (2, "check box", "a — zrychlení"),
    (2, "check box", "a_t — tečné zrychlení"),
    (2, "check box", "tau — jednotkový tečný vektor"),
    (2, "check box", "n — jednotkový normálový vektor"),
    (2, "check box", "ni — binormála"),
    (2, "check box", "a_n — normálové zrychlení"),
    (2, "check box", "Oskulační kružnice"),
    (2, "check box", "Trajektorie"),
    (2, "check box", "Složky vektorů"),
    (2, "check box", "Popisky"),
    (2, "check box", "Pomocné čáry"),
    (1, "panel", "Okamžité hodnoty"),
    (2, "label", "x — poloha, popisek"),
    (2, "label", "x — poloha: 2,00"),
    (2, "label", "v_x — rychlost, popisek"),
    (2, "label", "v_x — rychlost: 0,00"),
    (2, "label", "a_x — zrychlení, popisek"),
    (2, "label", "a_x — zrychlení: -8,00"),
    (2, "label", "y — poloha, popisek"),
    (2, "label", "y — poloha: 0,00"),
    (2, "label", "v_y — rychlost, popisek"),
    (2, "label", "v_y — rychlost: 4,00"),
    (2, "label", "a_y — zrychlení, popisek"),
    (2, "label", "a_y — zrychlení: 0,00"),
    (2, "label", "z — poloha, popisek"),
    (2, "label", "z — poloha: 0,00"),
    (2, "label", "v_z — rychlost, popisek"),
    (2, "label", "v_z — rychlost: 0,50"),
    (2, "label", "a_z — zrychlení, popisek"),
    (2, "label", "a_z — zrychlení: 0,00"),
    (2, "label", "v — velikost rychlosti, popisek"),
    (2, "label", "v — velikost rychlosti: 4,03"),
    (2, "label", "a — velikost zrychlení, popisek"),
    (2, "label", "a — velikost zrychlení: 8,00"),
    (1, "panel", "Rovnice souřadnic"),
    (2, "radio button", "Rovnice x(t)"),
    (2, "radio button", "Rovnice y(t)"),
    (2, "radio button", "Rovnice z(t)"),
    (2, "label", "Upravovaná rovnice: x(t) ="),
    (2, "label", "Levá závorka polynomu"),
    (2, "text", "Polynom: koeficient u t³"),
    (2, "label", "t na třetí plus"),
    (2, "text", "Polynom: koeficient u t²"),
    (2, "label", "t na druhou plus"),
    (2, "text", "Polynom: koeficient u t"),
    (2, "label", "t plus"),
    (2, "text", "Polynom: absolutní člen"),
    (2, "label", "Pravá závorka polynomu"),
    (2, "label", "krát"),
    (2, "check box", "Polynomický činitel"),
    (2, "label", "krát"),
    (2, "text", "Sinus: amplituda"),
    (2, "label", "sinus z"),
    (2, "text", "Sinus: koeficient u t²"),
    (2, "label", "t na druhou plus"),
    (2, "text", "Sinus: koeficient u t"),
    (2, "label", "t plus"),
    (2, "text", "Sinus: fáze"),
    (2, "label", "Pravá závorka sinu"),
    (2, "label", "krát"),
    (2, "check box", "Sinový činitel"),
    (2, "label", "krát"),
    (2, "text", "Kosinus: amplituda"),
    (2, "label", "kosinus z"),
    (2, "text", "Kosinus: koeficient u t²"),
    (2, "label", "t na druhou plus"),
    (2, "text", "Kosinus: koeficient u t"),
    (2, "label", "t plus"),
    (2, "text", "Kosinus: fáze"),
    (2, "label", "Pravá závorka kosinu"),
    (2, "label", "krát"),
    (2, "check box", "Kosinový činitel"),
    (2, "label", "krát"),
    (2, "text", "Exponenciála: amplituda"),
    (2, "label", "e na"),
    (2, "text", "Exponenciála: koeficient u t"),
    (2, "label", "t, konec exponentu"),
    (2, "check box", "Exponenciální činitel"),
    (2, "label", "Rovnice zadaná výrazem"),
    (1, "push button", "Přepočítej"),
    (1, "panel", "Hodnoty v grafu"),
    (2, "label", "x — vodorovná osa grafu, popisek"),
    (2, "label", "x — vodorovná osa grafu"),
    (2, "label", "y — svislá osa grafu, popisek"),
    (2, "label", "y — svislá osa grafu"),
    (1, "label", "Graf 1, popisek"),
    (1, "chart", "Graf 1"),
    (1, "panel", "Vyber graf"),
    (2, "radio button", "Graf 1"),
    (2, "radio button", "Graf 2"),
    (1, "panel", "Vyber osu"),
    (2, "radio button", "Osa x"),
    (2, "radio button", "Osa y"),
    (1, "panel", "Vyber zobrazovanou veličinu"),
    (2, "combo box", "Vyber zobrazovanou veličinu"),
    (3, "text", "Vyber zobrazovanou veličinu"),
    (1, "label", "Graf 2, popisek"),
    (1, "chart", "Graf 2"),
    (1, "label", "Graf 1 — maximum svislé osy: 2,00"),
    (1, "label", "Graf 1 — veličina svislé osy: x"),
    (1, "label", "Graf 1 — minimum svislé osy: -2,00"),
    (1, "label", "Graf 1 — minimum vodorovné osy: 0,00"),
    (1, "label", "Graf 1 — veličina vodorovné osy: t (s)"),
    (1, "label", "Graf 1 — maximum vodorovné osy: 20,00"),
    (1, "label", "Graf 2 — maximum svislé osy: 10,00"),
    (1, "label", "Graf 2 — veličina svislé osy: z"),
    (1, "label", "Graf 2 — minimum svislé osy: 0,00"),
    (1, "label", "Graf 2 — minimum vodorovné osy: 0,00"),
    (1, "label", "Graf 2 — veličina vodorovné osy: t (s)"),
    (1, "label", "Graf 2 — maximum vodorovné osy: 20,00"),
    (1, "push button", "Start"),
    (1, "scroll bar", "Časový kurzor: t = 0,00 s"),
    (1, "push button", "Přehrávání: Stop"),
    (1, "label", "t — čas, popisek"),
    (1, "label", "t — čas: 0,00"),
    (1, "panel", "Nastav pohled na rovinu"),
    (2, "radio button", "Pohled na rovinu xy"),
    (2, "radio button", "Pohled na rovinu xz"),
    (2, "radio button", "Pohled na rovinu yz"),
    (1, "push button", "Konec"),
    (1, "canvas", "Prostorový pohled"),
]


MENUS = ["Soubor", "Úpravy", "Zobrazení", "Přehrávání", "Příklady", "Nápověda"]


def start_x():
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 64)
        if not chunk:
            raise SystemExit("FAIL: Xvfb did not start")
        number += chunk
    os.close(read)
    return server, ":" + number.decode().strip()


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "pohybovnik" and app.childCount > 0:
            return app
    return None


# The window's parts below node as a screen reader reads them: through the nameless fillers
# that only hold others (the form and the host that scales it), and apart from the menu bar
# and the status bar, which are checked on their own.
def walk(frame):
    return [(0, frame)] + parts(frame, 0, [])


def parts(node, depth, out):
    for child in node:
        role = child.getRoleName()
        if role in ("menu bar", "status bar"):
            continue
        if role == "filler" and not child.name:
            parts(child, depth, out)
            continue
        out.append((depth + 1, child))
        parts(child, depth + 1, out)
    return out


def bars(frame):
    return {child.getRoleName(): child for child in frame
            if child.getRoleName() in ("menu bar", "status bar")}


def by_name(nodes, role, pattern):
    found = [n for _, n in nodes if n.getRoleName() == role and re.fullmatch(pattern, n.name)]
    check(len(found) == 1, "one %s named %r, found %d" % (role, pattern, len(found)))
    return found[0] if found else None


def number_of(label):
    return label.name.rsplit(": ", 1)[1]


def main():
    server, display = start_x()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="cs_CZ.UTF-8", LANG="cs_CZ.UTF-8",
               LANGUAGE="cs")
    program = None
    told = []

    def listen(event):
        told.append((event.type, event.source.name if event.source else ""))

    try:
        program = subprocess.Popen([PROGRAM], env=env)
        pyatspi.Registry.registerEventListener(
            listen, "object:property-change:accessible-name",
            "object:property-change:accessible-description")

        def running_application():
            if program.poll() is not None:
                raise SystemExit("FAIL: the program ended with %d" % program.returncode)
            return application()

        app = wait_for(running_application, "the program on the accessibility bus")
        check(app.childCount == 1, "one top-level window, found %d" % app.childCount)
        frame = app[0]
        wait_for(lambda: frame.childCount > 0, "the window's controls")
        nodes = walk(frame)

        heard = [(depth, n.getRoleName(), n.name) for depth, n in nodes]
        for i, (want, got) in enumerate(zip(EXPECTED, heard)):
            depth, role, pattern = want
            pattern = re.escape(pattern).replace("NUM", NUM)
            check(got[0] == depth and got[1] == role and re.fullmatch(pattern, got[2]),
                  "object %d: expected %r, heard %r" % (i, (depth, role, pattern), got))
        check(len(heard) == len(EXPECTED),
              "%d objects heard, %d expected" % (len(heard), len(EXPECTED)))
        for _, n in nodes:
            check(n.getRoleName() != "filler", "a filler: %r" % n.name)
        around = bars(frame)
        check("status bar" in around, "no status bar")
        menus = [m.name for m in around.get("menu bar", [])]
        check(menus == MENUS, "menus %r, expected %r" % (menus, MENUS))

        # Every control is reached by the keyboard.
        for _, n in nodes:
            if n.getRoleName() in ("check box", "radio button", "text", "push button",
                                   "combo box", "scroll bar", "canvas", "chart"):
                check(n.getState().contains(pyatspi.STATE_FOCUSABLE),
                      "%s %r is not focusable" % (n.getRoleName(), n.name))

        # The time cursor in seconds.
        cursor = by_name(nodes, "scroll bar", "Časový kurzor: t = 0,00 s")
        value = cursor.queryValue()
        check((value.minimumValue, value.maximumValue, value.currentValue) == (0.0, 20.0, 0.0),
              "time cursor range %r..%r at %r" % (value.minimumValue, value.maximumValue,
                                                  value.currentValue))
        check(abs(value.minimumIncrement - 0.05) < 1e-9,
              "time cursor step %r" % value.minimumIncrement)

        # The chooser by its frame, its pick in its edit field.
        chooser = by_name(nodes, "combo box", "Vyber zobrazovanou veličinu")
        field = chooser[0]
        check(field.queryText().getText(0, -1) == "x",
              "chooser holds %r" % field.queryText().getText(0, -1))
        actions = chooser.queryAction()
        check("ShowMenu" in [actions.getName(i) for i in range(actions.nActions)],
              "the chooser cannot be opened")

        # Moving the time as a screen reader user does: every spoken text follows.
        told.clear()
        value.currentValue = 2.35
        wait_for(lambda: ("object:property-change:accessible-name",
                          "Časový kurzor: t = 2,35 s") in told, "the time cursor told at 2,35 s")
        check(value.currentValue == 2.35, "time cursor at %r" % value.currentValue)
        wait_for(lambda: any(n == "t — čas: 2,35" for _, n in told), "the time label told")
        nodes = walk(frame)
        x, y, z = (number_of(by_name(nodes, "label", "%s — poloha: %s" % (a, NUM)))
                   for a in "xyz")
        view = by_name(nodes, "canvas", "Prostorový pohled")
        point = "t = 2,35 s. Bod: x = %s, y = %s, z = %s. Zapnuto: Trajektorie, Popisky." % (
            x, y, z)
        check(view.description.startswith(point), "view says %r" % view.description)
        graph = by_name(nodes, "chart", "Graf 1")
        check(graph.description.startswith(
            "Svislá osa: x, vodorovná osa: t (s). Kurzor v čase t = 2,35 s ukazuje "
            "t (s) = 2,35, x = %s." % x), "graph 1 says %r" % graph.description)

        # A vector switched by its action, as a screen reader presses it.
        told.clear()
        box = by_name(nodes, "check box", "v — rychlost")
        box.queryAction().doAction(0)
        wait_for(lambda: box.getState().contains(pyatspi.STATE_CHECKED), "v switched on")
        wait_for(lambda: any(t == "object:property-change:accessible-description"
                             for t, _ in told), "the view's summary told")
        check("Zapnuto: v — rychlost, Trajektorie, Popisky." in view.description,
              "view says %r" % view.description)
    finally:
        # Nothing is left running to hold the test's output open.
        if program is not None:
            program.kill()
            program.wait()
        server.kill()
        server.wait()

    if failures:
        print("%d failures" % len(failures))
        sys.exit(1)
    print("The accessible tree is as a screen reader needs it.")


main()
