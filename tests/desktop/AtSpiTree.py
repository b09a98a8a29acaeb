"""Prints what a screen reader finds of the running program through AT-SPI: one line for each
visible element and each row of a list, scrolled into sight or not, indented by its depth, as
`role: name`, with ` (selected)` after a selected one. Waits up to 10 s for the program to join
the accessibility bus."""
import sys
import time

import pyatspi

PROGRAM = "todays-brimsel"


def find_program():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for application in desktop:
            if application is not None and application.name == PROGRAM:
                return application
        time.sleep(0.1)
    sys.exit(f"{PROGRAM} did not show on the accessibility bus within 10 s")


def show(element, depth):
    in_list = element.getRole() == pyatspi.ROLE_LIST
    for child in element:
        if child is None:
            continue
        state = child.getState()
        if in_list or state.contains(pyatspi.STATE_VISIBLE):
            selected = " (selected)" if state.contains(pyatspi.STATE_SELECTED) else ""
            print(f"{'  ' * depth}{child.getRoleName()}: {child.name}{selected}")
            show(child, depth + 1)


show(find_program(), 0)
