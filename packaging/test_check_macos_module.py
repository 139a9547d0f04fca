#!/usr/bin/env python3
"""check_macos_module.py against a built bundle and copies of it spoilt one way each: the
built one passes, and every spoilt copy fails, naming what the loader or the host would refuse.

  KARVOS_MACOS_BUNDLE="build-macos/KARVOS 9X Import.plugin" test_check_macos_module.py
"""
import os
import plistlib
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_macos_module.py")
BUNDLE = os.environ.get("KARVOS_MACOS_BUNDLE", "")
CPU_NAMES = {0x01000007: "x86_64", 0x0100000C: "arm64"}


def run_checker(bundle):
    result = subprocess.run([sys.executable, CHECKER, bundle], capture_output=True, text=True)
    return result.returncode, result.stdout


def slices(data):
    """{architecture: (offset, size)} of the fat file."""
    count = struct.unpack_from(">I", data, 4)[0]
    found = {}
    for index in range(count):
        cputype, _, offset, size, _ = struct.unpack_from(">iiIII", data, 8 + 20 * index)
        found[CPU_NAMES[cputype]] = (offset, size)
    return found


def load_commands(data, start):
    """(cmd, offset in the file, size) of a slice's load commands."""
    ncmds = struct.unpack_from("<I", data, start + 16)[0]
    at = start + 32
    for _ in range(ncmds):
        cmd, size = struct.unpack_from("<II", data, at)
        yield cmd, at, size
        at += size


def replace_once(data, start, size, old, new):
    assert len(old) == len(new)
    at = data.find(old, start, start + size)
    assert at >= 0, "%r not in the slice" % old
    data[at:at + len(old)] = new


# Each spoiling of the executable, the slice it spoils, and what the checker must say.
def flip_text_byte(data, start, size):
    for cmd, at, _ in load_commands(data, start):
        if cmd == 0x19 and data[at + 8:at + 24].rstrip(b"\0") == b"__TEXT":
            fileoff = struct.unpack_from("<Q", data, at + 40)[0]
            data[start + fileoff + 0x1000] ^= 0xFF  # inside the code, past the headers
            return
    raise AssertionError("no __TEXT segment")


def set_file_type(value):
    def spoil(data, start, size):
        struct.pack_into("<I", data, start + 12, value)
    return spoil


def clear_flag(bit):
    def spoil(data, start, size):
        flags = struct.unpack_from("<I", data, start + 24)[0]
        struct.pack_into("<I", data, start + 24, flags & ~bit)
    return spoil


def set_minos(version):
    def spoil(data, start, size):
        for cmd, at, _ in load_commands(data, start):
            if cmd == 0x32:
                struct.pack_into("<I", data, at + 12, version)
                return
        raise AssertionError("no LC_BUILD_VERSION")
    return spoil


def rename_library(data, start, size):
    replace_once(data, start, size, b"/usr/lib/libSystem.B.dylib", b"/usr/lib/libStdCxx.B.dylib")


def rename_export(data, start, size):
    # The trie's one edge holds the name whole (the symbol table's copy comes later).
    replace_once(data, start, size, b"_EntryPointFunc\0", b"_EntryPointFunX\0")


def drop_signature(data, start, size):
    for cmd, at, _ in load_commands(data, start):
        if cmd == 0x1D:
            struct.pack_into("<I", data, at, 0x7FFFFFF0)  # a command no loader knows
            return
    raise AssertionError("no LC_CODE_SIGNATURE")


EXECUTABLE_CASES = [
    ("a changed byte of signed code", "arm64", flip_text_byte, "page hashes do not match"),
    ("a shared library, not a bundle", "x86_64", set_file_type(6), "not a bundle"),
    ("without two-level names", "arm64", clear_flag(0x80), "lack TWOLEVEL"),
    ("allowing undefined symbols", "x86_64", clear_flag(0x1), "lack NOUNDEFS"),
    ("an older minimum macOS", "x86_64", set_minos(10 << 16 | 13 << 8), "before 11.0"),
    ("a library beyond the system's", "x86_64", rename_library, "loads /usr/lib/libStdCxx.B.dylib"),
    ("another export", "x86_64", rename_export, "not _EntryPointFunc alone"),
    ("no signature on arm64", "arm64", drop_signature, "no code signature"),
]


class CheckMacosModuleTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.bundle = os.path.join(self.folder, os.path.basename(BUNDLE.rstrip("/")))
        shutil.copytree(BUNDLE, self.bundle)
        with open(os.path.join(self.bundle, "Contents", "Info.plist"), "rb") as handle:
            self.plist = plistlib.load(handle)
        self.executable = os.path.join(self.bundle, "Contents", "MacOS",
                                       self.plist["CFBundleExecutable"])

    def tearDown(self):
        shutil.rmtree(self.folder)

    def read(self):
        with open(self.executable, "rb") as handle:
            return bytearray(handle.read())

    def write(self, data):
        with open(self.executable, "wb") as handle:
            handle.write(data)

    def write_plist(self, **changes):
        self.plist.update(changes)
        with open(os.path.join(self.bundle, "Contents", "Info.plist"), "wb") as handle:
            plistlib.dump(self.plist, handle)

    def assertRefused(self, expected):
        code, output = run_checker(self.bundle)
        self.assertEqual(1, code, output)
        self.assertIn(expected, output)

    def test_the_built_bundle_passes(self):
        code, output = run_checker(self.bundle)
        self.assertEqual(0, code, output)

    def test_a_spoilt_executable_is_refused(self):
        original = self.read()
        layout = slices(original)
        for name, arch, spoil, expected in EXECUTABLE_CASES:
            with self.subTest(name):
                data = bytearray(original)
                spoil(data, *layout[arch])
                self.write(data)
                self.assertRefused(expected)

    def test_a_thin_executable_is_refused(self):
        data = self.read()
        offset, size = slices(data)["arm64"]
        self.write(data[offset:offset + size])
        self.assertRefused("not a universal (fat) file")

    def test_a_fat_file_with_one_slice_is_refused(self):
        data = self.read()
        # The header lists the arm64 slice alone; the x86_64 bytes stay where they were.
        for index in range(2):
            cputype = struct.unpack_from(">i", data, 8 + 20 * index)[0]
            if CPU_NAMES[cputype] == "arm64":
                data[8:28] = data[8 + 20 * index:28 + 20 * index]
        struct.pack_into(">I", data, 4, 1)
        self.write(data)
        self.assertRefused("not exactly x86_64 and arm64")

    def test_info_plist_must_name_the_executable(self):
        self.write_plist(CFBundleExecutable="KARVOS Import")
        self.assertRefused("is not a file in Contents/MacOS")

    def test_info_plist_must_not_promise_an_older_macos(self):
        self.write_plist(LSMinimumSystemVersion="10.13")
        self.assertRefused("after Info.plist's LSMinimumSystemVersion")

    def test_the_property_list_must_name_both_processors(self):
        rsrc = os.path.join(self.bundle, "Contents", "Resources",
                            self.plist["CFBundleExecutable"] + ".rsrc")
        with open(rsrc, "rb") as handle:
            data = handle.read()
        with open(rsrc, "wb") as handle:
            handle.write(data.replace(b"8BIMma64", b"8BIMxx64"))
        self.assertRefused("no ma64 entry point")


if __name__ == "__main__":
    if not os.path.isdir(BUNDLE):
        sys.exit("KARVOS_MACOS_BUNDLE names no built bundle: '%s'" % BUNDLE)
    unittest.main()
