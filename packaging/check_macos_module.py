#!/usr/bin/env python3
"""Checks a macOS plug-in bundle as the host and the system's loader meet it, by reading its
Mach-O executable:

  check_macos_module.py BUNDLE.plugin
  check_macos_module.py --executable TOOL...


- Contents/Info.plist names the executable (CFBundleExecutable) in Contents/MacOS/;
- the executable is a universal (fat) file with exactly an x86_64 and an arm64 slice;
- each slice is a Mach-O bundle (MH_BUNDLE) with the flags NOUNDEFS, DYLDLINK and TWOLEVEL,
  built for macOS (LC_BUILD_VERSION) with a minimum no later than Info.plist's
  LSMinimumSystemVersion, and no earlier than --minos (11.0 by default);
- its export trie holds _EntryPointFunc and nothing else;
- it loads only libSystem and CoreFoundation, and every symbol it takes from outside (its
  symbol table's undefined symbols and its bind tables) is bound to one of those two;
- the arm64 slice carries a code signature whose page hashes match its bytes (an arm64 Mac runs
  no unsigned code); an x86_64 signature, where there is one, is checked alike;
- the resource file's plug-in property list names the entry point for both processors.

With --executable each file is checked as a universal command-line program instead: the same
slices, minimum, libraries, bindings and signatures, each slice an executable (MH_EXECUTE) that
starts at its main (LC_MAIN) and is position independent (PIE); no exports are asked for.

Prints what it found; exit 0 when all holds, 1 otherwise.
"""
import argparse
import hashlib
import os
import plistlib
import struct
import sys

CPU_TYPES = {0x01000007: "x86_64", 0x0100000C: "arm64"}
MH_MAGIC_64 = 0xFEEDFACF
MH_EXECUTE = 2
MH_BUNDLE = 8
REQUIRED_FLAGS = {0x1: "NOUNDEFS", 0x4: "DYLDLINK", 0x80: "TWOLEVEL"}
MH_PIE = 0x200000
LC_MAIN = 0x80000028

LC_SYMTAB = 0x2
LC_SEGMENT_64 = 0x19
LC_CODE_SIGNATURE = 0x1D
LC_DYLD_INFO = 0x22
LC_DYLD_INFO_ONLY = 0x80000022
LC_BUILD_VERSION = 0x32
LC_DYLD_EXPORTS_TRIE = 0x80000033
LC_DYLD_CHAINED_FIXUPS = 0x80000034
# Every command that makes the loader open a library; the symbols' library ordinals count them.
DYLIB_COMMANDS = {0xC: "LC_LOAD_DYLIB", 0x80000018: "LC_LOAD_WEAK_DYLIB",
                  0x8000001F: "LC_REEXPORT_DYLIB", 0x20: "LC_LAZY_LOAD_DYLIB",
                  0x80000023: "LC_LOAD_UPWARD_DYLIB"}
PLATFORM_MACOS = 1

LIBSYSTEM = "/usr/lib/libSystem.B.dylib"
COREFOUNDATION = "/System/Library/Frameworks/CoreFoundation.framework/Versions/A/CoreFoundation"
ALLOWED_LIBRARIES = (LIBSYSTEM, COREFOUNDATION)
EXPORT = "_EntryPointFunc"

CSMAGIC_EMBEDDED_SIGNATURE = 0xFADE0CC0
CSMAGIC_CODEDIRECTORY = 0xFADE0C02
CS_ADHOC = 0x2
HASHES = {1: ("sha1", 20), 2: ("sha256", 32)}


def version_text(value):
    return "%d.%d.%d" % (value >> 16, (value >> 8) & 0xFF, value & 0xFF)


def version_number(text):
    parts = [int(part) for part in text.split(".")] + [0, 0]
    return (parts[0] << 16) | (parts[1] << 8) | parts[2]


def uleb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return value, at


def sleb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            if byte & 0x40:
                value -= 1 << shift
            return value, at


def cstring(data, at):
    end = data.index(b"\0", at)
    return data[at:end].decode("utf-8", "replace"), end + 1


class Slice:
    """One architecture's Mach-O image: the bytes of the slice, offsets relative to it."""

    def __init__(self, data):
        self.data = data
        magic, self.cputype, _, self.filetype, ncmds, _, self.flags, _ = \
            struct.unpack_from("<IiiIIIII", data, 0)
        if magic != MH_MAGIC_64:
            raise ValueError("not a 64-bit Mach-O image (magic %#x)" % magic)
        self.commands = []
        at = 32
        for _ in range(ncmds):
            cmd, size = struct.unpack_from("<II", data, at)
            if size < 8:
                raise ValueError("load command %#x of size %d" % (cmd, size))
            self.commands.append((cmd, at, size))
            at += size

    def command(self, wanted):
        return [(at, size) for cmd, at, size in self.commands if cmd == wanted]

    def libraries(self):
        found = []
        for cmd, at, size in self.commands:
            if cmd in DYLIB_COMMANDS:
                name_offset = struct.unpack_from("<I", self.data, at + 8)[0]
                name = self.data[at + name_offset:at + size].split(b"\0")[0].decode()
                found.append(name)
        return found

    def segments(self):
        found = {}
        for at, _ in self.command(LC_SEGMENT_64):
            name = self.data[at + 8:at + 24].rstrip(b"\0").decode()
            vmaddr, vmsize, fileoff, filesize = struct.unpack_from("<QQQQ", self.data, at + 24)
            found[name] = (vmaddr, vmsize, fileoff, filesize)
        return found

    def build_version(self):
        commands = self.command(LC_BUILD_VERSION)
        if len(commands) != 1:
            return None
        return struct.unpack_from("<III", self.data, commands[0][0] + 8)

    def dyld_info(self):
        commands = self.command(LC_DYLD_INFO_ONLY) + self.command(LC_DYLD_INFO)
        if not commands:
            return None
        return struct.unpack_from("<10I", self.data, commands[0][0] + 8)

    def exports(self):
        """Every name in the export trie (LC_DYLD_EXPORTS_TRIE or the dyld info's)."""
        trie = self.command(LC_DYLD_EXPORTS_TRIE)
        if trie:
            offset, size = struct.unpack_from("<II", self.data, trie[0][0] + 8)
        else:
            info = self.dyld_info()
            if info is None:
                return []
            offset, size = info[8], info[9]
        if not size:
            return []
        data = self.data[offset:offset + size]
        names = []
        pending = [(0, "")]
        visited = set()
        while pending:
            node, prefix = pending.pop()
            if node in visited:
                raise ValueError("the export trie loops at node %d" % node)
            visited.add(node)
            terminal, at = uleb(data, node)
            if terminal:
                names.append(prefix)
            at += terminal
            children = data[at]
            at += 1
            for _ in range(children):
                edge, at = cstring(data, at)
                child, at = uleb(data, at)
                pending.append((child, prefix + edge))
        return sorted(names)

    def undefined_symbols(self):
        """(name, library ordinal) of every external undefined symbol of the symbol table."""
        tables = self.command(LC_SYMTAB)
        if not tables:
            return []
        symoff, nsyms, stroff, _ = struct.unpack_from("<IIII", self.data, tables[0][0] + 8)
        found = []
        for index in range(nsyms):
            strx, ntype, _, desc, value = struct.unpack_from("<IBBHQ", self.data,
                                                             symoff + 16 * index)
            if ntype & 0xE0:  # debugging entries
                continue
            if ntype & 0x0E == 0 and ntype & 0x01 and value == 0:
                name, _ = cstring(self.data, stroff + strx)
                found.append((name, (desc >> 8) & 0xFF))
        return found

    def bindings(self):
        """(name, library ordinal) of every binding the loader makes for this image: the dyld
        info's bind and lazy-bind opcodes, or the chained fixups' imports. Special ordinals are
        negative (-1 the main program, -2 any image by flat lookup, -3 weak lookup)."""
        found = []
        info = self.dyld_info()
        if info is not None:
            for offset, size in ((info[2], info[3]), (info[6], info[7])):
                found.extend(self._bind_opcodes(self.data[offset:offset + size]))
        for at, _ in self.command(LC_DYLD_CHAINED_FIXUPS):
            found.extend(self._chained_imports(*struct.unpack_from("<II", self.data, at + 8)))
        return found

    @staticmethod
    def _bind_opcodes(data):
        found = []
        ordinal = 0
        name = None
        at = 0
        while at < len(data):
            byte = data[at]
            at += 1
            opcode, immediate = byte & 0xF0, byte & 0x0F
            if opcode == 0x00:  # done (lazy binding: the end of one entry)
                continue
            if opcode == 0x10:
                ordinal = immediate
            elif opcode == 0x20:
                ordinal, at = uleb(data, at)
            elif opcode == 0x30:
                ordinal = immediate - 16 if immediate else 0
            elif opcode == 0x40:
                name, at = cstring(data, at)
            elif opcode == 0x50:
                pass
            elif opcode == 0x60:
                _, at = sleb(data, at)
            elif opcode in (0x70, 0x80):
                _, at = uleb(data, at)
            elif opcode in (0x90, 0xA0, 0xB0, 0xC0):
                if opcode == 0xA0:
                    _, at = uleb(data, at)
                elif opcode == 0xC0:
                    _, at = uleb(data, at)
                    _, at = uleb(data, at)
                found.append((name, ordinal))
            else:
                raise ValueError("bind opcode %#x this reader does not know" % byte)
        return found

    def _chained_imports(self, offset, size):
        header = struct.unpack_from("<7I", self.data, offset)
        _, _, imports_offset, symbols_offset, count, imports_format, _ = header
        found = []
        width = {1: 4, 2: 8, 3: 16}.get(imports_format)
        if width is None:
            raise ValueError("chained imports of format %d" % imports_format)
        for index in range(count):
            at = offset + imports_offset + width * index
            if imports_format == 3:
                ordinal, name_offset = struct.unpack_from("<HxxI", self.data, at)
                special = 0xFFF0
            else:
                word = struct.unpack_from("<I", self.data, at)[0]
                ordinal, name_offset = word & 0xFF, word >> 9
                special = 0xF0
            if ordinal >= special:
                ordinal -= special + 16
            name, _ = cstring(self.data, offset + symbols_offset + name_offset)
            found.append((name, ordinal))
        return found

    def code_signature(self):
        """None without LC_CODE_SIGNATURE; otherwise (dataoff, datasize)."""
        commands = self.command(LC_CODE_SIGNATURE)
        if not commands:
            return None
        return struct.unpack_from("<II", self.data, commands[0][0] + 8)


def check_signature(image, label, problems):
    """Checks the code directory of the slice's embedded signature against its bytes."""
    dataoff, datasize = image.code_signature()
    data = image.data
    if dataoff + datasize > len(data):
        problems.append("%s: the code signature runs past the end of the slice" % label)
        return
    magic, _, count = struct.unpack_from(">III", data, dataoff)
    if magic != CSMAGIC_EMBEDDED_SIGNATURE:
        problems.append("%s: the code signature is no embedded signature (magic %#x)"
                        % (label, magic))
        return
    directories = []
    for index in range(count):
        slot, offset = struct.unpack_from(">II", data, dataoff + 12 + 8 * index)
        if slot == 0 or 0x1000 <= slot < 0x1005:
            directories.append(dataoff + offset)
    if not directories:
        problems.append("%s: the code signature has no code directory" % label)
        return
    for directory in directories:
        (magic, _, version, flags, hash_offset, ident_offset, special_slots, code_slots,
         code_limit, hash_size, hash_type, _, page_shift) = \
            struct.unpack_from(">IIIIIIIIIBBBB", data, directory)
        if magic != CSMAGIC_CODEDIRECTORY:
            problems.append("%s: a code directory of magic %#x" % (label, magic))
            continue
        identifier, _ = cstring(data, directory + ident_offset)
        algorithm = HASHES.get(hash_type)
        if algorithm is None or algorithm[1] != hash_size:
            problems.append("%s: hash type %d of %d bytes" % (label, hash_type, hash_size))
            continue
        if code_limit != dataoff:
            problems.append("%s: the signature covers %d bytes, not the %d before it"
                            % (label, code_limit, dataoff))
        page = 1 << page_shift if page_shift else code_limit
        expected_slots = (code_limit + page - 1) // page
        if code_slots != expected_slots:
            problems.append("%s: %d page hashes for %d pages" % (label, code_slots, expected_slots))
        mismatched = 0
        for index in range(min(code_slots, expected_slots)):
            start = index * page
            digest = hashlib.new(algorithm[0], data[start:min(start + page, code_limit)]).digest()
            stored_at = directory + hash_offset + index * hash_size
            if digest != data[stored_at:stored_at + hash_size]:
                mismatched += 1
        if mismatched:
            problems.append("%s: %d of %d page hashes do not match the file"
                            % (label, mismatched, code_slots))
        if version >= 0x20400:
            base, limit = struct.unpack_from(">QQ", data, directory + 64)
            text = image.segments().get("__TEXT")
            if text is not None and (base, limit) != (text[2], text[3]):
                problems.append("%s: the signature's executable segment (%d, %d) is not __TEXT "
                                "(%d, %d)" % (label, base, limit, text[2], text[3]))
        print("%s: code signature '%s', %s, %d pages of %d bytes, %s%s" % (
            label, identifier, algorithm[0], code_slots, page,
            "ad-hoc" if flags & CS_ADHOC else "flags %#x" % flags,
            ", %d special slots" % special_slots if special_slots else ""))


def check_slice(image, label, minimum, plist_minimum, problems, executable=False):
    required = dict(REQUIRED_FLAGS)
    if executable:
        required[MH_PIE] = "PIE"
        if image.filetype != MH_EXECUTE:
            problems.append("%s: file type %d, not an executable (MH_EXECUTE)"
                            % (label, image.filetype))
        if not image.command(LC_MAIN):
            problems.append("%s: no LC_MAIN: the loader finds no main to start" % label)
    elif image.filetype != MH_BUNDLE:
        problems.append("%s: file type %d, not a bundle (MH_BUNDLE)" % (label, image.filetype))
    missing = [name for bit, name in required.items() if not image.flags & bit]
    if missing:
        problems.append("%s: flags %#x lack %s" % (label, image.flags, ", ".join(missing)))

    build = image.build_version()
    if build is None:
        problems.append("%s: no single LC_BUILD_VERSION" % label)
    else:
        platform, minos, sdk = build
        print("%s: platform %d, minos %s, sdk %s" % (label, platform, version_text(minos),
                                                     version_text(sdk)))
        if platform != PLATFORM_MACOS:
            problems.append("%s: built for platform %d, not macOS" % (label, platform))
        if minos < minimum:
            problems.append("%s: minos %s is before %s" % (label, version_text(minos),
                                                           version_text(minimum)))
        if plist_minimum is not None and minos > plist_minimum:
            problems.append("%s: minos %s is after Info.plist's LSMinimumSystemVersion %s"
                            % (label, version_text(minos), version_text(plist_minimum)))

    exports = [] if executable else image.exports()
    if not executable:
        print("%s: exports %s" % (label, ", ".join(exports) or "nothing"))
    if not executable and exports != [EXPORT]:
        problems.append("%s: exports %d names (%s), not %s alone"
                        % (label, len(exports), ", ".join(exports[:5]), EXPORT))

    libraries = image.libraries()
    print("%s: loads %s" % (label, ", ".join(libraries)))
    for library in libraries:
        if library not in ALLOWED_LIBRARIES:
            problems.append("%s: loads %s" % (label, library))
    if LIBSYSTEM not in libraries:
        problems.append("%s: does not load %s" % (label, LIBSYSTEM))

    def bound_to(ordinal):
        if 1 <= ordinal <= len(libraries):
            return libraries[ordinal - 1]
        return {0: "itself", -1: "the host program", -2: "any image (flat lookup)",
                -3: "any image (weak lookup)", 0xFE: "any image (dynamic lookup)",
                0xFF: "the host program"}.get(ordinal, "library ordinal %d" % ordinal)

    undefined = image.undefined_symbols()
    bindings = image.bindings()
    # A binding to the image itself (a weak definition it holds) reaches no other image; an
    # undefined symbol has to name its library.
    strays = sorted({"%s (%s)" % (name, bound_to(ordinal))
                     for name, ordinal in undefined + [b for b in bindings if b[1] != 0]
                     if bound_to(ordinal) not in ALLOWED_LIBRARIES})
    print("%s: %d undefined symbols, %d bindings" % (label, len(undefined), len(bindings)))
    if strays:
        problems.append("%s: symbols not bound to libSystem or CoreFoundation: %s"
                        % (label, ", ".join(strays[:10])))

    if image.code_signature() is not None:
        check_signature(image, label, problems)
    elif label == "arm64":
        problems.append("arm64: no code signature (an arm64 Mac refuses unsigned code)")


def fat_slices(data):
    """{architecture: slice bytes} of a universal file."""
    magic, count = struct.unpack_from(">II", data, 0)
    if magic != 0xCAFEBABE:
        raise ValueError("not a universal (fat) file (magic %#x)" % magic)
    slices = {}
    ranges = []
    for index in range(count):
        cputype, _, offset, size, align = struct.unpack_from(">iiIII", data, 8 + 20 * index)
        name = CPU_TYPES.get(cputype, "cpu type %#x" % cputype)
        if name in slices:
            raise ValueError("two %s slices" % name)
        if offset % (1 << align) or offset + size > len(data):
            raise ValueError("the %s slice lies outside the file or unaligned" % name)
        for start, end in ranges:
            if offset < end and start < offset + size:
                raise ValueError("the %s slice overlaps another" % name)
        ranges.append((offset, offset + size))
        slices[name] = data[offset:offset + size]
    return slices


def check_property_list(bundle, problems):
    """The resource file holds a PiPL naming the entry point for both macOS processors."""
    resources = os.path.join(bundle, "Contents", "Resources")
    files = sorted(f for f in os.listdir(resources) if f.endswith(".rsrc")) \
        if os.path.isdir(resources) else []
    if not files:
        problems.append("no resource file in Contents/Resources")
        return
    with open(os.path.join(resources, files[0]), "rb") as handle:
        rsrc = handle.read()
    for key in (b"mi64", b"ma64"):
        at = rsrc.find(b"8BIM" + key)
        if at < 0:
            problems.append("%s: the PiPL has no %s entry point" % (files[0], key.decode()))
            continue
        length = struct.unpack_from(">I", rsrc, at + 12)[0]
        value = rsrc[at + 16:at + 16 + length]
        name = value[1:1 + value[0]].decode("ascii", "replace") if value else ""
        if "_" + name != EXPORT:
            problems.append("%s: %s names '%s', the executable exports %s"
                            % (files[0], key.decode(), name, EXPORT))
    print("%s: PiPL with the entry points mi64, ma64" % files[0])


def check_slices(data, minimum, plist_minimum, problems, executable):
    slices = fat_slices(data)
    print("slices: " + ", ".join(sorted(slices)))
    if sorted(slices) != ["arm64", "x86_64"]:
        problems.append("slices %s, not exactly x86_64 and arm64" % ", ".join(sorted(slices)))
    for name in sorted(slices):
        image = Slice(slices[name])
        if CPU_TYPES.get(image.cputype) != name:
            problems.append("%s: the slice's own header says cpu type %#x" % (name, image.cputype))
        check_slice(image, name, minimum, plist_minimum, problems, executable)


def check_executables(paths, minimum):
    problems = []
    for path in paths:
        found = []
        print("== %s" % path)
        try:
            with open(path, "rb") as handle:
                check_slices(handle.read(), minimum, None, found, executable=True)
        except (OSError, ValueError, struct.error, IndexError) as error:
            found.append("unreadable executable: %s" % error)
        problems += ["%s: %s" % (os.path.basename(path), problem) for problem in found]
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("paths", nargs="+", metavar="BUNDLE|TOOL")
    parser.add_argument("--executable", action="store_true",
                        help="check command-line executables instead of a plug-in bundle")
    parser.add_argument("--minos", default="11.0",
                        help="the oldest macOS the slices may name (default 11.0)")
    args = parser.parse_args(argv)
    if args.executable:
        problems = check_executables(args.paths, version_number(args.minos))
        for problem in problems:
            print("FAIL: " + problem)
        return 1 if problems else 0
    if len(args.paths) != 1:
        parser.error("one bundle at a time")
    args.bundle = args.paths[0]
    problems = []
    try:
        with open(os.path.join(args.bundle, "Contents", "Info.plist"), "rb") as handle:
            plist = plistlib.load(handle)
        executable_name = plist.get("CFBundleExecutable")
        print("Info.plist: CFBundleExecutable %s, LSMinimumSystemVersion %s"
              % (executable_name, plist.get("LSMinimumSystemVersion")))
        executable = os.path.join(args.bundle, "Contents", "MacOS", executable_name or "")
        if not executable_name or not os.path.isfile(executable):
            raise ValueError("CFBundleExecutable '%s' is not a file in Contents/MacOS"
                             % executable_name)
        plist_minimum = plist.get("LSMinimumSystemVersion")
        plist_minimum = version_number(plist_minimum) if plist_minimum else None
        with open(executable, "rb") as handle:
            check_slices(handle.read(), version_number(args.minos), plist_minimum, problems,
                         executable=False)
        check_property_list(args.bundle, problems)
    except (OSError, ValueError, struct.error, IndexError, plistlib.InvalidFileException) as error:
        problems.append("unreadable bundle: %s" % error)
    for problem in problems:
        print("FAIL: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
