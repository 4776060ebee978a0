#!/usr/bin/python3
"""Reads the budget table as a screen reader on the desktop does: starts Coinwick on a year file
under a private X display and session bus with the accessibility bus running, finds the table
through AT-SPI and prints what each cell says.

    tests/install/atspi-cells.py build/coinwick tests/data/groceries.txt [ROWS]

Needs xvfb, at-spi2-core and python3-pyatspi (Debian's packages). ROWS limits the rows printed
(all by default). Exits 1 when the table cannot be found or a cell says nothing.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

INNER = "COINWICK_ATSPI_INNER"


def outer(argv):
    # A display and a session bus of our own: the user's desktop and its screen reader never see it.
    env = dict(os.environ, **{INNER: "1"})
    command = ["xvfb-run", "-a", "dbus-run-session", "--", sys.executable, os.path.abspath(__file__)] + argv[1:]
    return subprocess.call(command, env=env)


def find(node, matches, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if matches(node):
            return node
        for index in range(node.childCount):
            found = find(node.getChildAtIndex(index), matches, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def find_in_program(pyatspi, matches):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and "coinwick" in (app.name or "").lower():
            found = find(app, matches)
            if found is not None:
                return found
    return None


# The names the program gives, in English and in German (run with LANGUAGE=de to hear the German).
TABLE_NAMES = {"Budget table", "Budgettabelle"}
SHEET_NAMES = {"About Coinwick", "Über Coinwick"}
CLOSE_NAMES = {"Close", "Schließen"}


def find_table(pyatspi):
    return find_in_program(pyatspi, lambda n: n.getRole() == pyatspi.ROLE_TABLE and n.name in TABLE_NAMES)


def close_first_start_sheet(pyatspi):
    # A first start shows the About sheet over the window, and reads the year once it is closed:
    # its Close button is pressed as a screen reader's user presses it.
    sheet = find_in_program(pyatspi, lambda n: n.getRole() == pyatspi.ROLE_DIALOG and n.name in SHEET_NAMES)
    if sheet is None:
        return False
    close = find(sheet, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name in CLOSE_NAMES)
    if close is None:
        return False
    print("sheet: %s, pressing %s" % (sheet.name, close.name))
    close.queryAction().doAction(0)
    return True


def header_name(header):
    return header.name if header is not None else "?"


def inner(argv):
    import pyatspi

    program, year = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    rows_wanted = int(argv[3]) if len(argv) > 3 else None
    home = tempfile.mkdtemp(prefix="coinwick-atspi-")
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    coinwick = None
    try:
        time.sleep(1)
        copy = os.path.join(home, os.path.basename(year))
        shutil.copyfile(year, copy)
        runtime = os.path.join(home, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), XDG_RUNTIME_DIR=runtime,
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        env.pop("QT_QPA_PLATFORM", None)
        coinwick = subprocess.Popen([program, copy], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        # The table shows once the window does, the year's categories once the file is read.
        table = None
        sheet_closed = False
        deadline = time.time() + 30
        while time.time() < deadline:
            time.sleep(0.5)
            sheet_closed = sheet_closed or close_first_start_sheet(pyatspi)
            table = table or find_table(pyatspi)
            if table is not None and table.queryTable().nRows > 3:
                break
        if table is None:
            print("atspi-cells: no budget table found through AT-SPI", file=sys.stderr)
            return 1

        cells = table.queryTable()
        print("%s (%s): %d rows, %d columns" % (table.name, table.description, cells.nRows, cells.nColumns))
        print("column headers: " + " | ".join(header_name(cells.getColumnHeader(c)) for c in range(cells.nColumns)))
        silent = 0
        for row in range(cells.nRows if rows_wanted is None else min(rows_wanted, cells.nRows)):
            for column in range(cells.nColumns):
                cell = cells.getAccessibleAt(row, column)
                name = cell.name if cell is not None else ""
                if not name:
                    silent += 1
                print("[%d,%d] %s" % (row, column, name))
        return 1 if silent else 0
    finally:
        if coinwick is not None:
            coinwick.terminate()
            try:
                coinwick.wait(10)
            except subprocess.TimeoutExpired:
                coinwick.kill()
        launcher.terminate()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    sys.exit(inner(sys.argv) if os.environ.get(INNER) else outer(sys.argv))
