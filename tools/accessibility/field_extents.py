#!/usr/bin/python3
"""Prints what a screen reader finds of the main window's converter fields over AT-SPI: each
character with its extents in window coordinates, and the caret.
    field_extents.py APPLICATION-NAME [caret]
With "caret", prints only the Chinese field's caret offset.
"""
import sys

import pyatspi

from dump_tree import application


def fields(node, found):
    if node.getRoleName() in ("text", "entry"):
        found.append(node)
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            fields(child, found)
    return found


def main():
    found = [field for field in fields(application(sys.argv[1]), []) if field.queryText().characterCount]
    if len(sys.argv) > 2 and sys.argv[2] == "caret":
        print(f"caret {found[0].queryText().caretOffset}")
        return
    for field in found:
        text = field.queryText()
        box = field.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        print(f'{field.getRoleName()} "{field.name}" at y {box.y}..{box.y + box.height}')
        characters = text.getText(0, -1)
        for offset, character in enumerate(characters):
            x, y, width, height = text.getCharacterExtents(offset, pyatspi.WINDOW_COORDS)
            print(f"  {offset:2} {character} x {x}..{x + width} y {y}..{y + height}")


if __name__ == "__main__":
    main()
