#!/usr/bin/env python3
"""Writes tests/sdk/HostAbiFacts.inc, the table HostAbiTest.cpp holds sdk/Headers to.

The host's binary interface is described, as measured from the host's own SDK, in four text files
(suites.txt, records.txt, types.txt, constants.txt) kept beside the project in
../shared/host-sdk. This script reads them and writes one macro row per fact:

    HOST_ABI_SUITE(Struct, "name", NameMacro, VersionMacro, version, slots)
    HOST_ABI_SLOT(Struct, index, slot, TYPE...)
    HOST_ABI_RECORD(struct|union, Record, size, align)
    HOST_ABI_FIELD(Record, offset, size, field, TYPE...)
    HOST_ABI_TYPE(Name, Kind, size, TYPE...)
    HOST_ABI_ENUM(Name, value)
    HOST_ABI_MACRO_INT(Name, value)
    HOST_ABI_MACRO_STRING(Name, "value")

TYPE is the facts' type text verbatim, last so that its commas pass through a variadic macro.
The output is committed, so that a clone without the facts still builds and runs the test; run
this script again whenever the facts change.

Usage: make_host_abi_facts.py [FACTS_DIR] [-o OUTPUT]
"""

import argparse
import re
import sys
from pathlib import Path

PROJECT_ROOT = Path(__file__).resolve().parents[2]
DEFAULT_FACTS = PROJECT_ROOT / ".." / "shared" / "host-sdk"
DEFAULT_OUTPUT = PROJECT_ROOT / "tests" / "sdk" / "HostAbiFacts.inc"

POINTER_SIZE = 8  # x86-64
COLUMNS = 100

# C and C++ types the SDK's declarations bottom out in: size and how the test classifies them
# (x86-64, LP64 as measured). A type named here is the C library's, not the SDK's, so it is
# not itself checked.
BUILTIN_TYPES = {
    "char": ("Char", 1),
    "signed char": ("Signed", 1),
    "unsigned char": ("Unsigned", 1),
    "short": ("Signed", 2),
    "unsigned short": ("Unsigned", 2),
    "int": ("Signed", 4),
    "unsigned int": ("Unsigned", 4),
    "long": ("Signed", 8),
    "unsigned long": ("Unsigned", 8),
    "long long": ("Signed", 8),
    "unsigned long long": ("Unsigned", 8),
    "float": ("Float", 4),
    "double": ("Float", 8),
    "int8_t": ("Signed", 1),
    "uint8_t": ("Unsigned", 1),
    "int16_t": ("Signed", 2),
    "uint16_t": ("Unsigned", 2),
    "int32_t": ("Signed", 4),
    "uint32_t": ("Unsigned", 4),
    "int64_t": ("Signed", 8),
    "uint64_t": ("Unsigned", 8),
    "intptr_t": ("Signed", 8),
    "uintptr_t": ("Unsigned", 8),
    "size_t": ("Unsigned", 8),
}


class FactsError(Exception):
    pass


def fact_lines(path):
    """(line number, text) of every line that is neither blank nor a comment."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        stripped = line.strip()
        if stripped and not stripped.startswith("#"):
            yield number, line.rstrip()


def fail(path, number, message):
    raise FactsError(f"{path.name}:{number}: {message}")


# ---- suites.txt ---------------------------------------------------------------------------------

SUITE_RE = re.compile(
    r'^suite "(?P<name>[^"]+)" version (?P<version>\d+) = struct (?P<struct>\w+) '
    r"\((?P<slots>\d+) slots, (?P<bytes>\d+) bytes\), declared in (?P<header>\S+); "
    r"version macro (?P<version_macro>\w+)$"
)
BASIC_SUITE_RE = re.compile(
    r"= struct (?P<struct>\w+) \((?P<slots>\d+) slots, (?P<bytes>\d+) bytes\), "
    r"declared in (?P<header>\S+).*; name macro (?P<name_macro>\w+), "
    r"version (?P<version_macro>\w+)$"
)
SLOT_RE = re.compile(r"^\s+(?P<index>\d+)\s+(?P<slot>\w+)\s+(?P<type>\S.*)$")


def read_suites(path, macros):
    suites = []
    for number, line in fact_lines(path):
        slot = SLOT_RE.match(line)
        if slot:
            if not suites:
                fail(path, number, "slot before any suite")
            suites[-1]["slot_rows"].append(
                (int(slot["index"]), slot["slot"], slot["type"].strip(), number)
            )
            continue
        suite = SUITE_RE.match(line)
        basic = None if suite else BASIC_SUITE_RE.search(line)
        if suite:
            version_macro = suite["version_macro"]
            name_macro = re.sub(r"Version\d*$", "", version_macro)
            entry = dict(
                name=suite["name"],
                version=int(suite["version"]),
                name_macro=name_macro,
                version_macro=version_macro,
            )
            for macro, value in ((name_macro, entry["name"]), (version_macro, entry["version"])):
                if macros.get(macro) != value:
                    fail(path, number, f"{macro} is {macros.get(macro)!r} in constants.txt, "
                                       f"not {value!r}")
            found = suite
        elif basic:
            name_macro, version_macro = basic["name_macro"], basic["version_macro"]
            if not isinstance(macros.get(name_macro), str) or not isinstance(
                macros.get(version_macro), int
            ):
                fail(path, number, f"{name_macro}/{version_macro} missing from constants.txt")
            entry = dict(
                name=macros[name_macro],
                version=macros[version_macro],
                name_macro=name_macro,
                version_macro=version_macro,
            )
            found = basic
        else:
            fail(path, number, "neither a suite nor a slot")
        entry.update(
            struct=found["struct"],
            slots=int(found["slots"]),
            bytes=int(found["bytes"]),
            header=found["header"],
            line=number,
            slot_rows=[],
        )
        if entry["bytes"] != entry["slots"] * POINTER_SIZE:
            fail(path, number, f"{entry['struct']}: {entry['bytes']} bytes for "
                               f"{entry['slots']} slots")
        suites.append(entry)
    for suite in suites:
        indices = [row[0] for row in suite["slot_rows"]]
        if indices != list(range(suite["slots"])):
            fail(path, suite["line"], f"{suite['struct']}: slots {indices} are not "
                                      f"0..{suite['slots'] - 1} in order")
    return suites


# ---- records.txt --------------------------------------------------------------------------------

RECORD_RE = re.compile(
    r"^(?P<kind>struct|union) (?P<name>\w+): (?P<size>\d+) bytes, align (?P<align>\d+), "
    r"declared in (?P<header>\S+)$"
)
FIELD_RE = re.compile(
    r"^\s+@(?P<offset>\d+)\s+(?P<size>\d+)\s+(?P<field>\w+)\s+(?P<type>\S.*)$"
)
FUNCTION_TYPE_RE = re.compile(r"^(?P<name>\w+) = (?P<type>.+?)\s+\(declared in (?P<header>\S+)\)$")


def read_records(path):
    records, function_types = [], []
    for number, line in fact_lines(path):
        field = FIELD_RE.match(line)
        record = None if field else RECORD_RE.match(line)
        function_type = None if field or record else FUNCTION_TYPE_RE.match(line)
        if field:
            if not records:
                fail(path, number, "field before any record")
            records[-1]["fields"].append(
                (int(field["offset"]), int(field["size"]), field["field"], field["type"].strip())
            )
        elif record:
            records.append(
                dict(
                    kind=record["kind"],
                    name=record["name"],
                    size=int(record["size"]),
                    align=int(record["align"]),
                    header=record["header"],
                    line=number,
                    fields=[],
                )
            )
        elif function_type:
            function_types.append(
                (function_type["name"], function_type["type"].strip(), function_type["header"])
            )
        else:
            fail(path, number, "neither a record, a field nor a function type")
    for record in records:
        for offset, size, field, _ in record["fields"]:
            if offset + size > record["size"]:
                fail(path, record["line"], f"{record['name']}.{field} ends past the record")
    return records, function_types


# ---- types.txt ----------------------------------------------------------------------------------

TYPE_RE = re.compile(r"^(?P<name>\w+)\s+(?P<meaning>\S.*?)\s+(?P<header>[\w-]+\.h)$")


def read_types(path):
    types = {}
    for number, line in fact_lines(path):
        match = TYPE_RE.match(line)
        if not match:
            fail(path, number, "not a type")
        if match["name"] in types:
            fail(path, number, f"{match['name']} twice")
        types[match["name"]] = (match["meaning"], match["header"])
    return types


CALLBACK_RE = re.compile(r"^[\w\s*]+\(\*\)\(.*\)$")
FUNCTION_RE = re.compile(r"^[\w\s*]+\((?!\*\)).*\)$")
ARRAY_RE = re.compile(r"^(?P<element>[^\[]+?)\s*(?P<extents>(\[\d+\])+)$")


def classify(meaning, types, records, seen=()):
    """(kind, size) the facts give a type that stands for `meaning`; ("Unresolved", 0) when the
    facts do not say what a name in it is."""
    if CALLBACK_RE.match(meaning):
        return "Callback", POINTER_SIZE
    if FUNCTION_RE.match(meaning):
        return "Function", 0
    if meaning.endswith("*"):
        return "Pointer", POINTER_SIZE
    array = ARRAY_RE.match(meaning)
    if array:
        kind, size = classify(array["element"], types, records, seen)
        if kind == "Unresolved":
            return kind, 0
        for extent in re.findall(r"\d+", array["extents"]):
            size *= int(extent)
        return "Array", size
    if meaning in BUILTIN_TYPES:
        return BUILTIN_TYPES[meaning]
    if meaning in records:
        return "Record", records[meaning]["size"]
    if meaning in types and meaning not in seen:
        return classify(types[meaning][0], types, records, seen + (meaning,))
    return "Unresolved", 0


# ---- constants.txt ------------------------------------------------------------------------------

ENUM_RE = re.compile(r"^(?P<name>\w+)\s+(?P<value>-?\d+)\s+(?P<header>\S+\.h)$")
MACRO_RE = re.compile(r"^(?P<name>\w+)\s+(?P<value>\S.*?)\s*$")


def macro_value(text):
    """The value of a macro's text: a str for a string, an int for a number or a four-character
    code (packed big-endian, first character highest)."""
    if text.startswith('"') and text.endswith('"') and len(text) >= 2:
        return text[1:-1]
    if re.fullmatch(r"'[^'\\]{4}'", text):
        value = 0
        for character in text[1:-1]:
            value = (value << 8) | ord(character)
        return value
    number = re.fullmatch(r"(-?(?:0[xX][0-9A-Fa-f]+|\d+))[uUlL]*", text)
    if number:
        return int(number[1], 0)
    raise ValueError(text)


def read_constants(path):
    enums, macros = [], {}
    in_macros = False
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        stripped = line.strip()
        if stripped == "# Macros":
            in_macros = True
            continue
        if not stripped or stripped.startswith("#"):
            continue
        if not in_macros:
            match = ENUM_RE.match(stripped)
            if not match:
                fail(path, number, "not an enumeration constant")
            enums.append((match["name"], int(match["value"]), match["header"]))
            continue
        match = MACRO_RE.match(stripped)
        if not match:
            fail(path, number, "not a macro")
        try:
            value = macro_value(match["value"])
        except ValueError:
            fail(path, number, f"cannot read the value {match['value']}")
        if match["name"] in macros:
            fail(path, number, f"{match['name']} twice")
        macros[match["name"]] = (value, match["value"])
    return enums, macros


# ---- output -------------------------------------------------------------------------------------


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def fill(first, pieces, indent):
    """Lines of `pieces` joined by spaces, the first line starting with `first`, the others
    indented, each at most COLUMNS long unless one piece alone is longer."""
    lines, current = [], first
    for piece in pieces:
        if current.strip() and len(current) + 1 + len(piece) > COLUMNS:
            lines.append(current)
            current = indent + piece
        else:
            current += ("" if current == first or current.endswith(" ") else " ") + piece
    return lines + [current]


def row(macro, args, type_text=None):
    """One macro row. A row too long for the line continues on the next ones; a type too long
    for what is left of the line goes on its own, broken after its commas (the preprocessor
    reads it as the same tokens)."""
    words = [str(arg) for arg in args]
    head = f"{macro}({', '.join(words)}"
    if type_text is None:
        line = head + ")"
        if len(line) <= COLUMNS:
            return [line]
        return fill(f"{macro}(", [w + "," for w in words[:-1]] + [words[-1] + ")"], "    ")
    line = f"{head}, {type_text})"
    if len(line) <= COLUMNS:
        return [line]
    lines = fill(f"{macro}(", [w + "," for w in words], "    ")
    return lines + fill("    ", re.split(r"(?<=,) ", type_text + ")"), "        ")


ROW_MACROS = [
    ("HOST_ABI_SUITE", "Struct, name, NameMacro, VersionMacro, version, slots"),
    ("HOST_ABI_SLOT", "Struct, index, slot, ..."),
    ("HOST_ABI_RECORD", "kind, Record, size, align"),
    ("HOST_ABI_FIELD", "Record, offset, size, field, ..."),
    ("HOST_ABI_TYPE", "Name, Kind, size, ..."),
    ("HOST_ABI_ENUM", "Name, value"),
    ("HOST_ABI_MACRO_INT", "Name, value"),
    ("HOST_ABI_MACRO_STRING", "Name, value"),
]


def render(facts_dir):
    enums, macro_facts = read_constants(facts_dir / "constants.txt")
    macros = {name: value for name, (value, _) in macro_facts.items()}
    suites = read_suites(facts_dir / "suites.txt", macros)
    records, function_types = read_records(facts_dir / "records.txt")
    types = read_types(facts_dir / "types.txt")
    records_by_name = {record["name"]: record for record in records}

    # The function types at the end of records.txt are types like the others; the same name may
    # be in types.txt as well, and must then stand for the same type.
    all_types = {name: meaning for name, (meaning, _) in types.items()}
    for name, meaning, _ in function_types:
        if all_types.setdefault(name, meaning) != meaning:
            raise FactsError(f"{name}: {meaning!r} in records.txt, {all_types[name]!r} in types.txt")

    out = [
        "// Generated by tests/sdk/make_host_abi_facts.py from the host SDK facts",
        "// (../shared/host-sdk/*.txt beside the project). Do not edit by hand: change the facts",
        "// and run the script again.",
        "//",
        "// The host's binary interface on x86-64, one row per fact; the includer defines the row",
        "// macros it wants before including this file, the others expand to nothing:",
    ]
    out += [f"//   {name}({params})" for name, params in ROW_MACROS]
    out += [
        "// A trailing type is the facts' text verbatim, last so that its commas pass through.",
        "",
    ]
    for name, _ in ROW_MACROS:
        out += [f"#ifndef {name}", f"#define {name}(...)", "#endif"]

    out += ["", "// ---- suites: name and version as passed to AcquireSuite, then every slot ----", ""]
    for suite in suites:
        out.append(f"// {suite['struct']} ({suite['header']}): {suite['slots']} slots")
        out += row(
            "HOST_ABI_SUITE",
            [suite["struct"], c_string(suite["name"]), suite["name_macro"],
             suite["version_macro"], suite["version"], suite["slots"]],
        )
        for index, slot, type_text, _ in suite["slot_rows"]:
            out += row("HOST_ABI_SLOT", [suite["struct"], index, slot], type_text)
        out.append("")

    out += ["// ---- records: size and alignment, then every field's offset, size and type ----", ""]
    for record in records:
        out.append(f"// {record['name']} ({record['header']})")
        out += row("HOST_ABI_RECORD", [record["kind"], record["name"], record["size"],
                                       record["align"]])
        for offset, size, field, type_text in record["fields"]:
            out += row("HOST_ABI_FIELD", [record["name"], offset, size, field], type_text)
        out.append("")

    out += [
        "// ---- types: what each type name stands for; the size is 0 where the facts do not give",
        "// one (function types, names whose meaning the facts leave open) ----",
    ]
    skipped = []
    for name in sorted(all_types):
        meaning = all_types[name]
        if name in BUILTIN_TYPES:
            skipped.append(name)
            continue
        kind, size = classify(meaning, types, records_by_name)
        if kind == "Record":
            kind = "Other"
        out += row("HOST_ABI_TYPE", [name, kind, size], meaning)
    out.append(f"// Not checked, the C library's own: {', '.join(skipped)}")
    out.append("")

    out += ["// ---- enumeration constants ----"]
    for name, value, _ in enums:
        out += row("HOST_ABI_ENUM", [name, value])
    out.append("")

    out += ["// ---- macros ----"]
    for name, (value, text) in macro_facts.items():
        if isinstance(value, str):
            out += row("HOST_ABI_MACRO_STRING", [name, c_string(value)])
        else:
            line = row("HOST_ABI_MACRO_INT", [name, value])
            if str(value) != text:
                line[-1] += f"  // {text}"
            out += line
    out.append("")

    out += [f"#undef {name}" for name, _ in ROW_MACROS]
    return "\n".join(out) + "\n"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("facts", nargs="?", type=Path, default=DEFAULT_FACTS,
                        help="folder of the host SDK facts (default: %(default)s)")
    parser.add_argument("-o", "--output", type=Path, default=DEFAULT_OUTPUT,
                        help="file to write (default: %(default)s)")
    args = parser.parse_args(argv)
    try:
        text = render(args.facts)
    except (FactsError, OSError) as error:
        print(f"make_host_abi_facts: {error}", file=sys.stderr)
        return 1
    args.output.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
