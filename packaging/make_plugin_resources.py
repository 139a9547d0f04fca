#!/usr/bin/env python3
"""Writes the plug-in property list (PiPL) the host reads from a plug-in file before it loads
it, from the one description of the plug-in (plugin.json).

  make_plugin_resources.py DESCRIPTION windows-pipl OUT.bin [--set KEY=VALUE ...]
      the PiPL resource's bytes for a Windows DLL (little-endian), with the x64 entry point
  make_plugin_resources.py DESCRIPTION windows-rc OUT.rc PIPL.bin
      a resource script that puts PIPL.bin into the DLL as resource "PiPL" with the
      description's id

  make_plugin_resources.py DESCRIPTION mac-rsrc OUT.rsrc
      a classic resource file (the bundle's Contents/Resources/<name>.rsrc) holding the PiPL
      (big-endian) with the Intel and Apple Silicon entry points
  make_plugin_resources.py DESCRIPTION info-plist OUT.plist EXECUTABLE [MINIMUM_MACOS]
      the bundle's Contents/Info.plist
  make_plugin_resources.py DESCRIPTION pkginfo OUT
      the bundle's Contents/PkgInfo: the package type and signature, 8 bytes
  make_plugin_resources.py DESCRIPTION version-header OUT.h
      a C header defining KARVOS_PLUGIN_NAME and KARVOS_PLUGIN_VERSION (MAJOR.MINOR, as the
      bundle's short version string), for the tools' --version
  make_plugin_resources.py DESCRIPTION version-text
      prints MAJOR.MINOR alone (the release archives' names carry it)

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


def mac_pipl(description):
    """macOS: a 32-bit version 0 and the property count, then each property as vendor, key,
    id 0, length and data, all big-endian; each property's data is followed by zero bytes up
    to a multiple of 4 that the length does not count, and strings are not padded."""
    properties = [
        ("kind", struct.pack(">I", four_char_code(description["kind"], "kind"))),
        ("name", pascal(description["name"], "name")),
        ("catg", pascal(description["category"], "category")),
        ("vers", struct.pack(">I", description["version"])),
    ]
    if description["entry_point"]:
        entry = pascal(description["entry_point"], "entry point")
        properties.append(("mi64", entry))  # macOS on Intel, 64-bit
        properties.append(("ma64", entry))  # macOS on Apple Silicon
    out = bytearray(struct.pack(">II", 0, len(properties)))
    for key, data in properties:
        out += struct.pack(">IIII", four_char_code(VENDOR, "vendor"), four_char_code(key, "key"),
                           0, len(data))
        out += padded(data)
    return bytes(out)


def resource_file(resources):
    """A classic resource file: the 16-byte header (data offset, map offset, data length, map
    length), the reserved rest of the first 256 bytes, the data area (each resource's data
    after its 4-byte length) and the resource map (a copy of the header, the reserved handle,
    file reference and attributes, the offsets of the type list and the name list, then the
    type list, the reference lists and the empty name list). resources: (type, id, data)."""
    data_offset = 256
    data = bytearray()
    data_offsets = []
    for _, _, payload in resources:
        data_offsets.append(len(data))
        data += struct.pack(">I", len(payload)) + payload
    types = []
    for kind, ident, _ in resources:
        if kind not in types:
            types.append(kind)
    type_list = bytearray(struct.pack(">H", (len(types) - 1) & 0xFFFF))
    references = bytearray()
    reference_base = 2 + 8 * len(types)  # from the start of the type list
    for kind in types:
        members = [i for i, r in enumerate(resources) if r[0] == kind]
        type_list += struct.pack(">IHH", four_char_code(kind, "resource type"), len(members) - 1,
                                 reference_base + len(references))
        for i in members:
            ident = resources[i][1]
            offset = data_offsets[i]
            # id, no name (-1), attributes 0, 3-byte data offset, reserved handle
            references += struct.pack(">hhI", ident, -1, offset & 0xFFFFFF) + b"\0" * 4
    map_header = 16 + 4 + 2 + 2 + 2 + 2
    type_list_offset = map_header
    name_list_offset = map_header + len(type_list) + len(references)
    map_length = name_list_offset
    header = struct.pack(">IIII", data_offset, data_offset + len(data), len(data), map_length)
    resource_map = bytearray(header)
    resource_map += struct.pack(">IHHHH", 0, 0, 0, type_list_offset, name_list_offset)
    resource_map += type_list + references
    return header + b"\0" * (data_offset - 16) + bytes(data) + bytes(resource_map)


def info_plist(description, executable, minimum):
    def escape(text):
        return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")

    entries = [
        ("CFBundleDevelopmentRegion", "English"),
        ("CFBundleExecutable", executable),
        ("CFBundleIdentifier", description["bundle_identifier"]),
        ("CFBundleInfoDictionaryVersion", "6.0"),
        ("CFBundleName", description["bundle_name"]),
        ("CFBundlePackageType", description["kind"]),
        ("CFBundleSignature", description["bundle_signature"]),
        ("CFBundleShortVersionString", version_text(description)),
    ]
    if minimum:
        entries.append(("LSMinimumSystemVersion", minimum))
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" '
             '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>"]
    for key, value in entries:
        lines.append("\t<key>%s</key>" % escape(key))
        lines.append("\t<string>%s</string>" % escape(value))
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def version_text(description):
    """MAJOR.MINOR of the 32-bit version: the high and the low 16 bits."""
    return "%d.%d" % (description["version"] >> 16, description["version"] & 0xFFFF)


def c_string(text):
    return '"' + "".join(c if c.isascii() and c.isprintable() and c not in '"\\' else
                         "".join("\\%03o" % b for b in c.encode("utf-8")) for c in text) + '"'


def version_header(description):
    return ("// Written by make_plugin_resources.py from plugin.json; do not edit.\n"
            "#pragma once\n"
            "#define KARVOS_PLUGIN_NAME %s\n"
            "#define KARVOS_PLUGIN_VERSION %s\n" % (c_string(description["name"]),
                                                   c_string(version_text(description))))


def pkginfo(description):
    for key in ("kind", "bundle_signature"):
        four_char_code(description[key], key)
    return (description["kind"] + description["bundle_signature"]).encode("ascii")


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
    if len(args) < 2 or args[0] in ("-h", "--help"):
        sys.stdout.write(__doc__)
        return 0 if args and args[0] in ("-h", "--help") else 2
    description = load(args[0], settings)
    what = args[1]
    if what == "windows-pipl" and len(args) == 3:
        write(args[2], windows_pipl(description), True)
    elif what == "windows-rc" and len(args) == 4:
        write(args[2], windows_rc(description, args[3]), False)
    elif what == "mac-rsrc" and len(args) == 3:
        write(args[2], resource_file([("PiPL", description["resource_id"],
                                       mac_pipl(description))]), True)
    elif what == "info-plist" and len(args) in (4, 5):
        for key in ("bundle_name", "bundle_identifier", "bundle_signature"):
            if key not in description:
                fail("no " + key)
        write(args[2], info_plist(description, args[3], args[4] if len(args) == 5 else ""), False)
    elif what == "pkginfo" and len(args) == 3:
        write(args[2], pkginfo(description), True)
    elif what == "version-text" and len(args) == 2:
        sys.stdout.write(version_text(description) + "\n")
    elif what == "version-header" and len(args) == 3:
        write(args[2], version_header(description), False)
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
