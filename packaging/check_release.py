#!/usr/bin/env python3
"""Checks that what is released is a release build: no debug sections and no path of the
machine that built it.

  check_release.py --forbid TEXT [--forbid TEXT ...] FILE...

Each FILE is read as the system's loader sees it: an ELF file (Linux), a PE image (Windows
.exe and .aex) or a Mach-O file, thin or universal (macOS; every slice). It fails when

- a section is a debug section: ELF and PE ".debug_*" (a PE's long section names are read from
  its string table), Mach-O "__debug_*" or any section of the "__DWARF" segment;
- any byte string given with --forbid (the source and build folders) occurs in the file.

Prints each file's size and what it found; exit 0 when all holds, 1 otherwise.
"""
import argparse
import os
import struct
import sys


def cstring(data, at):
    end = data.find(b"\0", at)
    return data[at:end if end >= 0 else len(data)].decode("latin-1")


def elf_sections(data):
    is64 = data[4] == 2
    endian = "<" if data[5] == 1 else ">"
    if is64:
        shoff, = struct.unpack_from(endian + "Q", data, 0x28)
        shentsize, shnum, shstrndx = struct.unpack_from(endian + "HHH", data, 0x3A)
    else:
        shoff, = struct.unpack_from(endian + "I", data, 0x20)
        shentsize, shnum, shstrndx = struct.unpack_from(endian + "HHH", data, 0x2E)
    if shoff == 0 or shnum == 0:
        return []
    headers = []
    for index in range(shnum):
        at = shoff + index * shentsize
        if is64:
            name, _, _, _, offset, size = struct.unpack_from(endian + "IIQQQQ", data, at)
        else:
            name, _, _, _, offset, size = struct.unpack_from(endian + "IIIIII", data, at)
        headers.append((name, offset, size))
    strings_offset = headers[shstrndx][1]
    return [cstring(data, strings_offset + name) for name, _, _ in headers]


def pe_sections(data):
    pe, = struct.unpack_from("<I", data, 0x3C)
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("no PE signature")
    count, = struct.unpack_from("<H", data, pe + 6)
    symbols, symbol_count = struct.unpack_from("<II", data, pe + 12)
    optional_size, = struct.unpack_from("<H", data, pe + 20)
    table = pe + 24 + optional_size
    string_table = symbols + symbol_count * 18 if symbols else None
    names = []
    for index in range(count):
        raw = data[table + 40 * index:table + 40 * index + 8].rstrip(b"\0").decode("latin-1")
        # "/N": the name is at offset N of the string table, after the symbols.
        if raw.startswith("/") and raw[1:].isdigit() and string_table is not None:
            raw = cstring(data, string_table + int(raw[1:]))
        names.append(raw)
    return names


def macho_sections(data):
    magic, = struct.unpack_from("<I", data, 0)
    if magic != 0xFEEDFACF:
        raise ValueError("not a 64-bit Mach-O file (magic %#x)" % magic)
    ncmds, = struct.unpack_from("<I", data, 16)
    names = []
    at = 32
    for _ in range(ncmds):
        cmd, size = struct.unpack_from("<II", data, at)
        if cmd == 0x19:  # LC_SEGMENT_64
            segment = cstring(data[at + 8:at + 24], 0)
            nsects, = struct.unpack_from("<I", data, at + 64)
            for index in range(nsects):
                section_at = at + 72 + 80 * index
                section = cstring(data[section_at:section_at + 16], 0)
                owner = cstring(data[section_at + 16:section_at + 32], 0) or segment
                names.append("%s,%s" % (owner, section))
        at += size
    return names


def slices(data):
    """(label, bytes, kind) of every image in the file."""
    if data[:4] == b"\x7fELF":
        return [("ELF", data, "elf")]
    if data[:2] == b"MZ":
        return [("PE", data, "pe")]
    if data[:4] == b"\xca\xfe\xba\xbe":
        count, = struct.unpack_from(">I", data, 4)
        found = []
        for index in range(count):
            cputype, _, offset, size, _ = struct.unpack_from(">iiIII", data, 8 + 20 * index)
            label = {0x01000007: "x86_64", 0x0100000C: "arm64"}.get(cputype, "%#x" % cputype)
            found.append(("Mach-O " + label, data[offset:offset + size], "macho"))
        return found
    if data[:4] == b"\xcf\xfa\xed\xfe":
        return [("Mach-O", data, "macho")]
    raise ValueError("neither ELF, PE nor Mach-O")


def is_debug(kind, name):
    if kind == "macho":
        segment, section = name.split(",", 1)
        return segment == "__DWARF" or section.startswith("__debug_")
    return name.startswith(".debug_") or name.startswith(".zdebug_")


def check(path, forbidden):
    problems = []
    with open(path, "rb") as handle:
        data = handle.read()
    kinds = []
    for label, image, kind in slices(data):
        reader = {"elf": elf_sections, "pe": pe_sections, "macho": macho_sections}[kind]
        names = reader(image)
        debug = [name for name in names if is_debug(kind, name)]
        kinds.append("%s, %d sections" % (label, len(names)))
        if debug:
            problems.append("%s: %d debug sections (%s)" % (label, len(debug),
                                                            ", ".join(debug[:6])))
    for text in forbidden:
        count = data.count(text.encode("utf-8"))
        if count:
            problems.append("the build path %s appears %d times" % (text, count))
    print("%s: %d bytes (%s)%s" % (path, len(data), "; ".join(kinds),
                                   "" if problems else ": no debug sections, no build path"))
    return ["%s: %s" % (path, problem) for problem in problems]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("files", nargs="+")
    parser.add_argument("--forbid", action="append", default=[],
                        help="a byte string (a folder's path) that must not occur")
    args = parser.parse_args(argv)
    problems = []
    for path in args.files:
        try:
            problems += check(path, [text for text in args.forbid if text])
        except (OSError, ValueError, struct.error, IndexError) as error:
            problems.append("%s: unreadable: %s" % (path, error))
    for problem in problems:
        print("FAIL: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
