# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program as a screen reader on Linux sees it, through AT-SPI: every
# control of the version box and of the main window that takes the focus or
# acts has a name (or a label naming it). Run by atspi-check.sh inside its own
# X server and accessibility bus; argument: the language expected ("en", "de").
import os
import sys
import time

import pyatspi

ACTING = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_SLIDER, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PAGE_TAB,
}
SKIPPED = {pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_CHECK_MENU_ITEM,
           pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_SEPARATOR}


def program_running():
    pid = os.environ.get("APP_PID")
    if pid is None:
        return True
    try:
        with open(f"/proc/{pid}/stat") as stat:
            # The state follows the name in parentheses; Z: ended, not yet reaped.
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def find_app(timeout):
    end = time.time() + timeout
    while time.time() < end and program_running():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and "emitrax" in (app.name or "").lower():
                return app
        time.sleep(0.5)
    return None


def walk(acc, where, found, depth=0):
    if acc is None or depth > 40:
        return
    states = acc.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    role = acc.getRole()
    if role in SKIPPED:
        return
    if depth > 0 and (role in ACTING or states.contains(pyatspi.STATE_FOCUSABLE)):
        found["controls"] += 1
        name = (acc.name or "").strip()
        labelled = any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                       for r in acc.getRelationSet())
        if not name and not labelled:
            found["unnamed"].append(f"{where}: {acc.getRoleName()} (no name)")
    for child in acc:
        walk(child, where, found, depth + 1)


def windows(app):
    return [w for w in app if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]


def main():
    # Generous waits: a sanitizer build on a busy machine takes tens of
    # seconds to show its first window.
    app = find_app(150)
    if app is None:
        print("the program did not appear on the accessibility bus"
              + ("" if program_running() else ": it ended first"))
        return 1
    found = {"controls": 0, "unnamed": []}
    # First the version box; its OK button is pressed through AT-SPI, as a
    # screen reader user would, and the main window follows.
    deadline = time.time() + 60
    while not windows(app) and time.time() < deadline:
        time.sleep(0.3)
    for window in windows(app):
        walk(window, window.name, found)
        for button in pyatspi.findAllDescendants(
                window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON):
            action = button.queryAction()
            for i in range(action.nActions):
                if action.getName(i) in ("press", "Press", "click"):
                    action.doAction(i)
                    break
    time.sleep(3)
    deadline = time.time() + 60
    while ("Emitrax" not in [w.name for w in windows(app)] and time.time() < deadline):
        time.sleep(0.5)
    seen = set()
    for window in windows(app):
        walk(window, window.name, found)
        seen.add(window.name)
    print(f"windows: {sorted(seen)}; controls: {found['controls']}")
    if found["controls"] < 5:
        print("too few controls found: the walk did not reach the windows")
        return 1
    for line in found["unnamed"]:
        print("UNNAMED", line)
    return 1 if found["unnamed"] else 0


sys.exit(main())
