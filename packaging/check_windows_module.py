#!/usr/bin/env python3
"""Checks a Windows plug-in file as the host meets it, by reading its PE image:

  check_windows_module.py MODULE.aex PIPL.bin

- a 64-bit (x64) DLL;
- exports EntryPointFunc under its plain name;
- imports only DLLs that every Windows has (no MinGW or C++ runtime DLL);
- carries the resource of type "PiPL", id 16000, whose bytes are PIPL.bin.

Prints what it found; exit 0 when all holds, 1 otherwise.
"""
import struct
import sys

# DLLs of Windows itself (the C runtime that ships with Windows among them).
SYSTEM_DLLS = {
    "kernel32.dll", "user32.dll", "advapi32.dll", "msvcrt.dll", "ntdll.dll", "shell32.dll",
    "ole32.dll", "oleaut32.dll", "gdi32.dll", "ws2_32.dll", "bcrypt.dll", "shlwapi.dll",
}
SYSTEM_DLL_PREFIXES = ("api-ms-win-",)  # the universal C runtime's forwarders
PIPL_ID = 16000


class Image:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("not a PE file (no MZ header)")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("not a PE file (no PE signature)")
        self.machine, sections, _, _, _, optional_size, self.characteristics = \
            struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        if magic != 0x20B:
            raise ValueError("not a 64-bit image (optional header magic %#x)" % magic)
        count = struct.unpack_from("<I", data, optional + 108)[0]
        self.directories = [struct.unpack_from("<II", data, optional + 112 + 8 * i)
                            for i in range(count)]
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            name, vsize, vaddr, rsize, raddr = struct.unpack_from("<8sIIII", data, table + 40 * i)
            self.sections.append((name.rstrip(b"\0").decode(), vaddr, max(vsize, rsize), raddr))

    def offset(self, rva):
        for _, vaddr, size, raddr in self.sections:
            if vaddr <= rva < vaddr + size:
                return raddr + rva - vaddr
        raise ValueError("address %#x lies in no section" % rva)

    def directory(self, index):
        return self.directories[index] if index < len(self.directories) else (0, 0)

    def string(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode("ascii", "replace")

    def exports(self):
        rva, size = self.directory(0)
        if not size:
            return []
        at = self.offset(rva)
        names, name_table = struct.unpack_from("<II", self.data, at + 24)[0], \
            struct.unpack_from("<I", self.data, at + 32)[0]
        return [self.string(struct.unpack_from("<I", self.data, self.offset(name_table) + 4 * i)[0])
                for i in range(names)]

    def imports(self):
        rva, size = self.directory(1)
        found = []
        if not size:
            return found
        at = self.offset(rva)
        while True:
            entry = struct.unpack_from("<IIIII", self.data, at)
            if not any(entry):
                return found
            found.append(self.string(entry[3]))
            at += 20

    def resource(self, type_name, ident):
        """The bytes of the resource with that type name and numeric id (its first language)."""
        rva, size = self.directory(2)
        if not size:
            return None
        base = self.offset(rva)

        def entries(at):
            named, numbered = struct.unpack_from("<HH", self.data, at + 12)
            for i in range(named + numbered):
                key, target = struct.unpack_from("<II", self.data, at + 16 + 8 * i)
                if key & 0x80000000:
                    name_at = base + (key & 0x7FFFFFFF)
                    length = struct.unpack_from("<H", self.data, name_at)[0]
                    key = self.data[name_at + 2:name_at + 2 + 2 * length].decode("utf-16-le")
                yield key, target

        def child(target):
            return base + (target & 0x7FFFFFFF), bool(target & 0x80000000)

        # Windows finds named resource types regardless of case; resource compilers store the
        # name in capitals ("PIPL").
        for key, target in entries(base):
            if not isinstance(key, str) or key.upper() != type_name.upper():
                continue
            types, _ = child(target)
            for ident_key, ident_target in entries(types):
                if ident_key != ident:
                    continue
                languages, _ = child(ident_target)
                for _, language_target in entries(languages):
                    leaf, is_directory = child(language_target)
                    if is_directory:
                        return None
                    data_rva, data_size = struct.unpack_from("<II", self.data, leaf)
                    start = self.offset(data_rva)
                    return self.data[start:start + data_size]
        return None


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[0], "rb") as handle:
        data = handle.read()
    with open(argv[1], "rb") as handle:
        pipl = handle.read()
    problems = []
    try:
        image = Image(data)
        if image.machine != 0x8664:
            problems.append("machine %#x, not x64 (0x8664)" % image.machine)
        if not image.characteristics & 0x2000:
            problems.append("not a DLL")
        exports = image.exports()
        print("exports: " + ", ".join(exports))
        if "EntryPointFunc" not in exports:
            problems.append("EntryPointFunc is not exported under its plain name")
        imports = image.imports()
        print("imports: " + ", ".join(imports))
        for dll in imports:
            if dll.lower() not in SYSTEM_DLLS and not dll.lower().startswith(SYSTEM_DLL_PREFIXES):
                problems.append("needs %s, which Windows does not have" % dll)
        resource = image.resource("PiPL", PIPL_ID)
        if resource is None:
            problems.append("no resource PiPL %d" % PIPL_ID)
        else:
            print("resource PiPL %d: %d bytes" % (PIPL_ID, len(resource)))
            if resource != pipl:
                problems.append("resource PiPL %d differs from %s" % (PIPL_ID, argv[1]))
    except (ValueError, struct.error, IndexError) as error:
        problems.append("unreadable image: %s" % error)
    for problem in problems:
        print("FAIL: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
