#!/usr/bin/env python3
"""Writes the plug-in property list (PiPL) the host reads from a plug-in file before it loads
it, from the one description of the plug-in (plugin.json).

  make_plugin_resources.py DESCRIPTION windows-pipl OUT.bin [--set KEY=VALUE ...]
      the PiPL resource's bytes for a Windows DLL (little-endian), with the x64 entry point
  make_plugin_resources.py DESCRIPTION windows-rc OUT.rc PIPL.bin
      a resource script that puts PIPL.bin into the DLL as resource "PiPL" with the
      description's id

--set replaces a field of the description (a test makes plug-ins with another kind, or with
no entry point: --set entry_point=). Exit 1 with a message on a bad description.
"""
import json
import struct
import sys

VENDOR = "8BIM"
REQUIRED = ("kind", "name", "category", "version", "entry_point", "resource_id")


def fail(message):
    sys.stderr.write("make_plugin_resources: " + message + "\n")
    sys.exit(1)


def four_char_code(text, what):
    data = text.encode("ascii", "strict") if text.isascii() else b""
    if len(data) != 4:
        fail(what + " must be four ASCII characters, not " + repr(text))
    return struct.unpack(">I", data)[0]


def padded(data):
    return data + b"\0" * (-len(data) % 4)


def pascal(text, what):
    data = text.encode("latin-1", "strict") if all(ord(c) < 256 for c in text) else None
    if data is None or len(data) > 255:
        fail(what + " must be at most 255 Latin-1 characters: " + repr(text))
    return bytes([len(data)]) + data


def windows_pipl(description):
    """Windows: two bytes 1 and 0, a 32-bit version 0 and the property count, then each property
    as vendor, key, id 0, length and data. Four-character codes are little-endian 32-bit numbers
    (8BIM is stored as MIB8); strings are zero-padded to a multiple of 4 and the length counts
    the padding."""
    properties = [
        ("kind", struct.pack("<I", four_char_code(description["kind"], "kind"))),
        ("name", padded(pascal(description["name"], "name"))),
        ("catg", padded(pascal(description["category"], "category"))),
        ("vers", struct.pack("<I", description["version"])),
    ]
    if description["entry_point"]:
        entry = description["entry_point"].encode("ascii", "strict") + b"\0"
        properties.append(("8664", padded(entry)))
    out = bytearray(b"\x01\x00")
    out += struct.pack("<II", 0, len(properties))
    for key, data in properties:
        out += struct.pack("<IIII", four_char_code(VENDOR, "vendor"), four_char_code(key, "key"),
                           0, len(data))
        out += data
    return bytes(out)


def windows_rc(description, pipl_path):
    path = pipl_path.replace("\\", "/").replace('"', '""')
    return "%d PiPL DISCARDABLE \"%s\"\n" % (description["resource_id"], path)


def load(path, settings):
    try:
        with open(path, encoding="utf-8") as handle:
            description = json.load(handle)
    except (OSError, ValueError) as error:
        fail("cannot read %s: %s" % (path, error))
    for setting in settings:
        key, sep, value = setting.partition("=")
        if not sep:
            fail("--set takes KEY=VALUE, not " + repr(setting))
        description[key] = int(value) if key in ("version", "resource_id") else value
    for key in REQUIRED:
        if key not in description:
            fail("%s: no %s" % (path, key))
    if not isinstance(description["version"], int) or not 0 <= description["version"] < 2**32:
        fail("version must be a 32-bit number")
    return description


def write(path, data, binary):
    try:
        with open(path, "wb" if binary else "w", **({} if binary else {"encoding": "utf-8"})) as out:
            out.write(data)
    except OSError as error:
        fail("cannot write %s: %s" % (path, error))


def main(argv):
    settings = []
    args = []
    i = 0
    while i < len(argv):
        if argv[i] == "--set" and i + 1 < len(argv):
            settings.append(argv[i + 1])
            i += 2
        else:
            args.append(argv[i])
            i += 1
    if len(args) < 3 or args[0] in ("-h", "--help"):
        sys.stdout.write(__doc__)
        return 0 if args and args[0] in ("-h", "--help") else 2
    description = load(args[0], settings)
    what = args[1]
    if what == "windows-pipl" and len(args) == 3:
        write(args[2], windows_pipl(description), True)
    elif what == "windows-rc" and len(args) == 4:
        write(args[2], windows_rc(description, args[3]), False)
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
