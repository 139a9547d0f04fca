#!/usr/bin/env python3
"""Compares two projects written by `simhost import --json`, one made on Linux and one under
Wine, paths aside: a Windows path (Z:\\work\\shot\\a.png, or with forward slashes) is compared
as the POSIX path Wine maps it from (/work/shot/a.png).

  compare_imports.py LINUX.json WINDOWS.json

Exit 0 when they are the same, 1 (and the first difference) otherwise.
"""
import json
import re
import sys

DRIVE = re.compile(r"^[A-Za-z]:[\\/]")


def posix(value):
    if isinstance(value, str) and DRIVE.match(value):
        return "/" + value[3:].replace("\\", "/")
    if isinstance(value, list):
        return [posix(item) for item in value]
    if isinstance(value, dict):
        return {key: posix(item) for key, item in value.items()}
    return value


def first_difference(a, b, where="$"):
    if type(a) is not type(b):
        return "%s: %r against %r" % (where, a, b)
    if isinstance(a, dict):
        for key in sorted(set(a) | set(b)):
            if key not in a or key not in b:
                return "%s.%s: only on %s" % (where, key, "Linux" if key in a else "Windows")
            found = first_difference(a[key], b[key], "%s.%s" % (where, key))
            if found:
                return found
        return None
    if isinstance(a, list):
        if len(a) != len(b):
            return "%s: %d items against %d" % (where, len(a), len(b))
        for i, (x, y) in enumerate(zip(a, b)):
            found = first_difference(x, y, "%s[%d]" % (where, i))
            if found:
                return found
        return None
    return None if a == b else "%s: %r against %r" % (where, a, b)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[0], encoding="utf-8") as handle:
        linux = json.load(handle)
    with open(argv[1], encoding="utf-8") as handle:
        windows = posix(json.load(handle))
    difference = first_difference(linux, windows)
    if difference:
        print("FAIL: %s and %s differ at %s" % (argv[0], argv[1], difference))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
