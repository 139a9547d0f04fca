#!/usr/bin/env python3
"""Writes what the simulated host and sdk/ take from the host's suite catalogue.

The catalogue (../shared/host-sdk/catalogue/ beside the project: suites.txt, records.txt,
types.txt, constants.txt) lists every suite version the host offers, slot by slot, and the
records and types those slots name. This script reads it and writes, all committed so that a
build never needs the catalogue:

  sdk/Headers/*.h            between the "catalogue" marker lines: every suite struct, record
                             and type of the offered suites that the hand-written part of sdk/
                             does not declare already (the hand-written part is left as it is);
  simhost/catalogue/Operations.inc        SIMHOST_OPERATIONS: every operation name, modelled
                                          or not, for the call log and fault injection;
  simhost/catalogue/ModelledOperations.h  the declarations of the modelled operations in
                                          namespace simhost::op, one per signature in use;
  simhost/catalogue/SuiteTables.cpp       every offered suite version as a table: a modelled
                                          slot points at &op::NAME, every other one at the one
                                          "not modelled" answer;
  simhost/catalogue/not-modelled.txt      per offered suite version, the slots answering
                                          "not modelled".

Marking an operation modelled (how a new getter is added):
  1. add a line "NAME" to simhost/catalogue/modelled.txt; "NAME handle" when the operation
     hands back a handle or pointer through an out-argument (so --null can make it hand back
     null); "NAME | SIGNATURE" (the catalogue's text, e.g. "A_Err (*)(AEGP_ItemH, A_long *)")
     when only the slots of that signature are modelled and the others keep answering "not
     modelled". Without "|", every slot of that name in every offered version is the
     operation, so each signature the versions give it needs a definition of its own;
  2. run: python3 simhost/catalogue/make_catalogue.py [CATALOGUE_DIR]
     (ModelledOperations.h then declares simhost::op::NAME once per signature);
  3. define it in a suite file of simhost/, at namespace simhost scope, as
         A_Err op::NAME(AEGP_ItemH itemH, A_long* countPL) {
             return RunOp(Op::NAME, [&](Call& call) -> A_Err { ... });
         }
     (an overload per signature), refusing bad arguments with call.Refuse and resolving
     handles with the HostState resolvers like every other operation.
The build fails to link until every declared signature has its definition; the table test
(tests/simhost/SimHostCatalogueTest.cpp) then calls the new slots with null arguments.

Usage: make_catalogue.py [CATALOGUE_DIR] [--check]   (--check: fail if an output would change)
"""

import argparse
import re
import subprocess
import sys
from collections import OrderedDict
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DEFAULT_CATALOGUE = ROOT / ".." / "shared" / "host-sdk" / "catalogue"
SDK = ROOT / "sdk" / "Headers"
OUT = ROOT / "simhost" / "catalogue"

# The PF suites an AEIO module's draw uses, offered beside every AEGP suite.
PF_SUITES_OFFERED = {
    "PF World Suite",
    "PF Fill Matte Suite",
    "PF Pixel Format Suite",
    "PF Handle Suite",
    "PF AE Adv App Suite",
}

# Hand-written headers, and whether what they declare is visible at the end of AE_Effect.h.
HAND_HEADERS = [
    "A.h", "AE_Effect.h", "SP/SPTypes.h", "SP/SPBasic.h", "AE_EffectCB.h", "AE_IO_FileExt.h",
    "FIEL_Public.h", "AE_IO.h", "PR_Public.h", "PT_Public.h", "AE_GeneralPlug.h",
    "AE_GeneralPlugOld.h", "AE_EffectCBSuites.h", "AE_AdvEffectSuites.h",
]
EFFECT_LEVEL = {"A.h", "AE_Effect.h"}
# The SDK headers whose names, when sdk/ lacks them and they need nothing beyond AE_Effect.h,
# are declared at the end of AE_Effect.h, where the PF suites' header sees them.
EFFECT_LEVEL_CATALOGUE = EFFECT_LEVEL | {
    "AE_EffectCB.h", "AE_EffectPixelFormat.h", "AE_EffectCBSuites.h", "AE_EffectSuites.h",
    "AE_AdvEffectSuites.h", "AE_EffectUI.h",
}

BEGIN = "// ---- from the host's suite catalogue (simhost/catalogue/make_catalogue.py): do not edit"
END = "// ---- end of the declarations from the host's suite catalogue"

KEYWORDS = {
    "const", "struct", "union", "enum", "unsigned", "signed", "char", "short", "int", "long",
    "float", "double", "void", "volatile",
}
STD_NAMES = {
    "int8_t", "uint8_t", "int16_t", "uint16_t", "int32_t", "uint32_t", "int64_t", "uint64_t",
    "intptr_t", "uintptr_t", "size_t", "ptrdiff_t",
}
IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


def fail(text):
    sys.exit("make_catalogue.py: " + text)


# ---- reading the catalogue -------------------------------------------------------------------

class Suite:
    def __init__(self, name, version, struct, header, frozen):
        self.name, self.version, self.struct, self.header = name, version, struct, header
        self.frozen = frozen
        self.slots = []  # (index, op, signature)


def read_suites(path):
    suites = []
    head = re.compile(r'suite "([^"]+)" version (\d+) = struct (\w+) \((\d+) slots\), declared '
                      r"in ([\w.]+)(?:, frozen in (.*))?$")
    for line in path.read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        m = head.match(line)
        if m:
            suites.append(Suite(m[1], int(m[2]), m[3], m[5], (m[6] or "").rstrip(".")))
            suites[-1].count = int(m[4])
            continue
        m = re.match(r"\s+(\d+)\s+(\w+)\s+(.*)$", line)
        if not m or not suites:
            fail("suites.txt: cannot read " + line)
        suites[-1].slots.append((int(m[1]), m[2], " ".join(m[3].split())))
    for s in suites:
        if len(s.slots) != s.count or [i for i, _, _ in s.slots] != list(range(s.count)):
            fail(f"suites.txt: {s.struct} has not its {s.count} slots in order")
    return suites


def read_records(path):
    records = OrderedDict()
    current = None
    for line in path.read_text().splitlines():
        if line.startswith("# Function types"):
            break
        if not line.strip() or line.startswith("#"):
            continue
        m = re.match(r"(struct|union) (\w+): (\d+) bytes, align (\d+), declared in ([\w.]+)", line)
        if m:
            current = {"kind": m[1], "name": m[2], "size": int(m[3]), "align": int(m[4]),
                       "header": m[5], "fields": []}
            records[m[2]] = current
            continue
        m = re.match(r"\s+@(\d+)\s+(\d+)\s+(\w+)\s+(.*)$", line)
        if not m or current is None:
            fail("records.txt: cannot read " + line)
        current["fields"].append((int(m[1]), int(m[2]), m[3], " ".join(m[4].split())))
    return records


# Type names the catalogue's slots and records use without defining them: (type, header).
# A_LegacyEnumType is one byte wide, as the records' fields of that type show
# (AEGP_CollectionItem.type, @0, 1 byte).
# A_FpShort is four bytes, a float beside A_FpLong's double (PF_PixelFloat: four PF_FpShort
# channels in 16 bytes).
# A_Color, PF_FontStyleSheet and PF_EffectWorldPtr appear only in the parameters of the
# interactive artisan's drawing callbacks (PR_InteractiveDrawProcs), which the catalogue gives
# no layout for: they stay incomplete types, so that nothing can use them by value unnoticed.
MISSING_TYPES = {
    "A_LegacyEnumType": ("A_char", "A.h"),
    "A_FpShort": ("float", "A.h"),
    "A_Color": ("struct A_Color_incomplete", "A.h"),
    "PF_FontStyleSheet": ("struct PF_FontStyleSheet_incomplete", "AE_Effect.h"),
    "PF_EffectWorldPtr": ("struct PF_EffectWorldPtr_incomplete", "AE_Effect.h"),
}


def read_types(path):
    types = OrderedDict(MISSING_TYPES)
    for line in path.read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        parts = line.split()
        types[parts[0]] = (" ".join(parts[1:-1]), parts[-1])
    return types


def read_constants(path):
    constants = []
    for line in path.read_text().splitlines():
        if line.startswith("# Macros"):
            break
        if not line.strip() or line.startswith("#"):
            continue
        parts = line.split()
        constants.append((parts[0], parts[1]))
    return constants


# ---- what the hand-written headers declare ---------------------------------------------------

def strip_generated(text):
    out, skipping = [], False
    for line in text.splitlines():
        if line.startswith(BEGIN):
            skipping = True
        if not skipping:
            out.append(line)
        if line.startswith(END):
            skipping = False
    return "\n".join(out)


def hand_declared():
    """Every type name the hand-written part of sdk/Headers declares, and its header."""
    declared = {}
    for header in HAND_HEADERS:
        text = strip_generated((SDK / header).read_text())
        text = re.sub(r"//[^\n]*", "", text)
        for m in re.finditer(r"\}\s*(\w+)\s*;", text):
            declared.setdefault(m[1], header)
        for m in re.finditer(r"typedef([^;{}]*);", text):
            body = m[1]
            fn = re.search(r"\(\s*\*?\s*(\w+)\s*\)\s*\(", body)
            if fn:
                declared.setdefault(fn[1], header)
                continue
            names = IDENT.findall(re.sub(r"\[[^\]]*\]", "", body))
            if names:
                declared.setdefault(names[-1], header)
        for m in re.finditer(r"\b(?:struct|union)\s+(\w+)\s*\{", text):
            declared.setdefault(m[1], header)
    return declared


# ---- declarators -----------------------------------------------------------------------------

def declare(type_text, name):
    """The C declaration of name as type_text (the catalogue's spelling of a type)."""
    t = type_text
    i = t.find("(*)")
    if i >= 0:
        return t[:i] + "(*" + name + ")" + t[i + 3:]
    i = t.find("[")
    if i >= 0:
        return t[:i].rstrip() + " " + name + t[i:]
    if t.endswith("*"):
        return t + name
    return t + " " + name


def referenced_names(type_text):
    """The type names a type text needs declared (not those after struct/union/enum)."""
    names = []
    tokens = IDENT.findall(type_text)
    skip = False
    for tok in tokens:
        if skip:
            skip = False
            continue
        if tok in ("struct", "union", "enum"):
            skip = True
            continue
        if tok in KEYWORDS or tok in STD_NAMES:
            continue
        names.append(tok)
    return names


def c_type_for_unnamed(size, offset):
    for width, t in ((8, "int64_t"), (4, "int32_t"), (2, "int16_t")):
        if size % width == 0 and offset % width == 0:
            return t, size // width
    return "uint8_t", size


# ---- the declarations sdk/ lacks -------------------------------------------------------------

class Declarations:
    def __init__(self, records, types, constants, declared):
        self.records, self.types, self.constants = records, types, constants
        self.declared = declared  # name -> hand header
        self.level = {}  # generated name -> "effect" | "general"
        self.order = {"effect": [], "general": []}
        self.text = {}
        self.visiting = set()

    def level_of(self, name):
        if name in self.declared:
            return "effect" if self.declared[name] in EFFECT_LEVEL else "general"
        self.need(name)
        return self.level[name]

    def need(self, name):
        if name in self.declared or name in self.level:
            return
        if name in self.visiting:
            return  # a record pointing back at itself through a pointer
        self.visiting.add(name)
        if name in self.records:
            rec = self.records[name]
            deps = [d for f in rec["fields"] if not f[3].startswith("union (unnamed")
                    for d in referenced_names(f[3])]
            header = rec["header"]
            text = self.record_text(rec)
        elif name in self.types:
            type_text, header = self.types[name]
            deps = referenced_names(type_text)
            text = self.type_text(name, type_text)
        else:
            fail(f"the catalogue declares no type or record {name}")
        levels = {self.level_of(d) for d in deps if d != name}
        level = "effect" if header in EFFECT_LEVEL_CATALOGUE and levels <= {"effect"} else "general"
        self.visiting.discard(name)
        self.level[name] = level
        self.order[level].append(name)
        self.text[name] = text

    def type_text(self, name, type_text):
        m = re.fullmatch(r"enum (\w+)", type_text)
        if m:
            values = [(n, v) for n, v in self.constants if n.startswith(m[1] + "_")]
            body = "".join(f"    {n} = {v},\n" for n, v in values)
            return f"enum {m[1]} {{\n{body}}};\ntypedef enum {m[1]} {name};"
        if re.fullmatch(r"(const )?(struct|union) \w+( \*+)?", type_text):
            return f"typedef {type_text.replace(' *', '*')} {name};"
        return "typedef " + declare(type_text, name) + ";"

    def record_text(self, rec):
        natural = True
        lines = []
        for offset, size, field, type_text in rec["fields"]:
            if type_text.startswith("union (unnamed") or type_text.startswith("struct (unnamed"):
                ctype, count = c_type_for_unnamed(size, offset)
                kind = type_text.split()[0]
                lines.append(f"    {kind} {{\n        {ctype} opaque[{count}];\n    }} {field};")
                continue
            # A scalar or pointer field off its natural alignment, or a record aligned below its
            # widest such field, is packed by the host.
            if "[" not in type_text and size in (2, 4, 8) and \
                    (offset % size != 0 or rec["align"] < size):
                natural = False
            lines.append("    " + declare(type_text, field) + ";")
        name = rec["name"]
        tag = name
        body = "\n".join(lines)
        if name.startswith("_"):
            text = f"{rec['kind']} {tag} {{\n{body}\n}};"
        else:
            text = f"typedef {rec['kind']} {tag} {{\n{body}\n}} {name};"
        if not natural:
            text = f"#pragma pack(push, {rec['align']})\n{text}\n#pragma pack(pop)"
        return f"// {rec['size']} bytes, alignment {rec['align']}.\n{text}"


def suite_text(s):
    lines = [f'// "{s.name}" version {s.version}: {len(s.slots)} slots'
             + (f", frozen in {s.frozen}." if s.frozen else ".")]
    lines.append("typedef struct {")
    for _, op, sig in s.slots:
        lines.append("    " + declare(sig, op) + ";")
    lines.append(f"}} {s.struct};")
    return "\n".join(lines)


def replace_block(path, body, outputs):
    text = path.read_text()
    if BEGIN not in text:
        fail(f"{path} has no line starting {BEGIN!r}")
    start = text.index(BEGIN)
    end = text.index(END, start)
    end = text.index("\n", end) + 1
    block = BEGIN + "\n" + (body + "\n" if body else "") + END + "\n"
    outputs[path] = text[:start] + block + text[end:]


# ---- the simulated host's side ---------------------------------------------------------------

def read_modelled(path):
    """name -> (handle flag, set of signatures or None for every one), in the file's order."""
    modelled = OrderedDict()
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        sig = None
        if "|" in line:
            line, sig = (p.strip() for p in line.split("|", 1))
            sig = " ".join(sig.split())
        words = line.split()
        if len(words) > 2 or (len(words) == 2 and words[1] != "handle"):
            fail(f"{path}:{number}: expected NAME [handle] [| SIGNATURE]")
        handle, sigs = modelled.get(words[0], (False, set()))
        handle = handle or len(words) == 2
        if sig is None or sigs is None:
            sigs = None
        else:
            sigs.add(sig)
        modelled[words[0]] = (handle, sigs)
    return modelled


def is_modelled(modelled, op, sig):
    if op not in modelled:
        return False
    sigs = modelled[op][1]
    return sigs is None or sig in sigs


def function_declaration(sig, name):
    m = re.fullmatch(r"(.*?)\s*\(\*\)\((.*)\)", sig)
    if not m:
        fail("not a function pointer: " + sig)
    return f"{m[1]} {name}({m[2]});"


def clang_format(path, text):
    """The text as the repository's .clang-format lays it out (clang-format-14, as scripts/test)."""
    try:
        done = subprocess.run(["clang-format-14", "--assume-filename=" + str(path)], input=text,
                              capture_output=True, text=True, cwd=ROOT, check=True)
    except (OSError, subprocess.CalledProcessError) as e:
        fail(f"clang-format-14 failed on {path}: {e}")
    return done.stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("catalogue", nargs="?", default=str(DEFAULT_CATALOGUE))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    cat = Path(args.catalogue)
    if not (cat / "suites.txt").is_file():
        fail(f"no catalogue at {cat}")
    suites = read_suites(cat / "suites.txt")
    records = read_records(cat / "records.txt")
    types = read_types(cat / "types.txt")
    constants = read_constants(cat / "constants.txt")

    offered = [s for s in suites
               if s.struct.startswith("AEGP_") or s.name.startswith("AEGP ")
               or s.name in PF_SUITES_OFFERED]
    declared = hand_declared()
    decl = Declarations(records, types, constants, declared)
    new_suites = [s for s in offered if s.struct not in declared]
    for s in new_suites:
        for _, op, sig in s.slots:
            for name in referenced_names(sig):
                decl.need(name)

    blocks = {h: [] for h in ("AE_Effect.h", "AE_GeneralPlug.h", "AE_GeneralPlugOld.h",
                              "AE_EffectCBSuites.h", "AE_AdvEffectSuites.h")}
    blocks["AE_Effect.h"] = [decl.text[n] for n in decl.order["effect"]]
    blocks["AE_GeneralPlug.h"] = [decl.text[n] for n in decl.order["general"]]
    for s in new_suites:
        header = s.header if s.header in blocks else "AE_GeneralPlug.h"
        if header in ("AE_EffectCBSuites.h", "AE_AdvEffectSuites.h"):
            for _, op, sig in s.slots:
                for name in referenced_names(sig):
                    if decl.level_of(name) != "effect":
                        fail(f"{s.struct}.{op} needs {name}, which AE_Effect.h does not see")
        blocks[header].append(suite_text(s))
    outputs = {}
    for header, parts in blocks.items():
        replace_block(SDK / header, "\n\n".join(parts), outputs)

    # ---- operations ----
    modelled = read_modelled(OUT / "modelled.txt")
    catalogue_ops = sorted({op for s in offered for _, op, _ in s.slots})
    for name, (_, sigs) in modelled.items():
        if sigs:
            known = {sig for s in offered for _, op, sig in s.slots if op == name}
            for sig in sigs - known:
                fail(f"modelled.txt: no offered slot {name} has the signature {sig}")
    ops = list(modelled) + [op for op in catalogue_ops if op not in modelled]
    for s in offered:
        for _, op, sig in s.slots:
            if "..." in sig and not is_modelled(modelled, op, sig):
                fail(f"{s.struct}.{op} takes variable arguments: it must be modelled")
    header = ["// Generated by simhost/catalogue/make_catalogue.py from modelled.txt and the host's",
              "// suite catalogue. Do not edit: change modelled.txt and run the script again."]
    inc = header + [
        "//",
        "// X(name, hands_back_handle) for every operation: the modelled ones first (modelled.txt's",
        "// order, then the host's own outside the catalogue), then the rest of the catalogue's.",
        "#define SIMHOST_OPERATIONS(X) \\"]
    for op in ops:
        flag = "true" if modelled.get(op, (False, None))[0] else "false"
        inc.append(f"    X({op}, {flag}) \\")
    inc.append("")
    outputs[OUT / "Operations.inc"] = "\n".join(inc) + "\n"

    # declarations of the modelled operations, one per signature in use
    sigs_of = OrderedDict()
    for s in offered:
        for _, op, sig in s.slots:
            if is_modelled(modelled, op, sig):
                sigs_of.setdefault(op, [])
                if sig not in sigs_of[op]:
                    sigs_of[op].append(sig)
    mh = header + [
        "//",
        "// The operations the simulated host models, each once per signature the offered suite",
        "// versions give it; the suite tables take their addresses by name and signature.",
        "#pragma once", "", '#include "simhost/HostApi.h"', "", "namespace simhost::op {", ""]
    for op, sigs in sigs_of.items():
        for sig in sigs:
            mh.append(function_declaration(sig, op))
    mh += ["", "}  // namespace simhost::op", ""]
    outputs[OUT / "ModelledOperations.h"] = "\n".join(mh)

    # the tables
    cpp = header + [
        "//",
        "// Every offered suite version as a table of its own: a modelled slot points at the",
        "// operation of its name and signature, every other slot at the one \"not modelled\"",
        "// answer, told by its template arguments which slot of which table it stands in.",
        '#include "simhost/catalogue/CatalogueTables.h"', "",
        '#include "simhost/catalogue/ModelledOperations.h"', "",
        "namespace simhost {", "", "namespace {", "",
        "template <std::size_t Slot, class R, class... Args>",
        "R NotModelled(Args...) {",
        "    return NotModelledAnswer<R>(kCatalogueSlots[Slot]);",
        "}", "", "}  // namespace", "",
        "const CatalogueSlot kCatalogueSlots[] = {"]
    slot_index = 0
    suite_slot_start = []
    for k, s in enumerate(offered):
        suite_slot_start.append(slot_index)
        for _, op, sig in s.slots:
            flag = "true" if is_modelled(modelled, op, sig) else "false"
            cpp.append(f"    {{Op::{op}, {k}, {flag}}},")
            slot_index += 1
    cpp += ["};", "", "namespace {", ""]
    not_modelled_lines = []
    total_unmodelled = 0
    for k, s in enumerate(offered):
        cpp.append(f"const {s.struct} k{s.struct} = [] {{")
        cpp.append(f"    {s.struct} suite{{}};")
        unmodelled = []
        for i, (_, op, sig) in enumerate(s.slots):
            if is_modelled(modelled, op, sig):
                cpp.append(f"    suite.{op} = &op::{op};")
            else:
                cpp.append(f"    suite.{op} = &NotModelled<{suite_slot_start[k] + i}>;")
                unmodelled.append(op)
        cpp += ["    return suite;", "}();", ""]
        total_unmodelled += len(unmodelled)
        modelled_count = len(s.slots) - len(unmodelled)
        not_modelled_lines.append(
            f'"{s.name}" version {s.version} ({s.struct}, {len(s.slots)} slots): '
            f"{modelled_count} modelled, {len(unmodelled)} not modelled")
        for op in unmodelled:
            not_modelled_lines.append("    " + op)
    cpp += ["}  // namespace", "", "const CatalogueSuite kCatalogueSuites[] = {"]
    for k, s in enumerate(offered):
        cpp.append(f'    {{"{s.name}", {s.version}, "{s.struct}", &k{s.struct}, '
                   f"{len(s.slots)}, {suite_slot_start[k]}}},")
    cpp += ["};", "", "const std::size_t kCatalogueSuiteCount = std::size(kCatalogueSuites);",
            "const std::size_t kCatalogueSlotCount = std::size(kCatalogueSlots);", "",
            "}  // namespace simhost", ""]
    outputs[OUT / "SuiteTables.cpp"] = "\n".join(cpp)

    # every slot by its struct and member, for a test to call each through its own type
    calls = header + [
        "//",
        "// SIMHOST_CATALOGUE_SLOT(Struct, member, slot): every slot of every offered suite version,",
        "// slot being its index in kCatalogueSlots. The includer defines the macro.",
        ""]
    for k, s in enumerate(offered):
        for i, (_, op, sig) in enumerate(s.slots):
            calls.append(f"SIMHOST_CATALOGUE_SLOT({s.struct}, {op}, {suite_slot_start[k] + i})")
    outputs[OUT / "SlotList.inc"] = "\n".join(calls) + "\n"

    # the catalogue's layout facts for every record and offered suite sdk/ declares, for
    # tests/sdk to hold the declarations to
    known = set(declared) | set(decl.level)
    facts = [
        "// Generated by simhost/catalogue/make_catalogue.py from the host's suite catalogue. Do",
        "// not edit: run the script again when the catalogue changes.",
        "//",
        "// CATALOGUE_RECORD(Record, size, align), CATALOGUE_FIELD(Record, field, offset, size,",
        "// TYPE...), CATALOGUE_UNNAMED_FIELD(Record, field, offset, size) (a field of an unnamed",
        "// union or struct), CATALOGUE_SUITE(Struct, slots), CATALOGUE_SLOT(Struct, slot, index,",
        "// TYPE...): every record the catalogue lists that sdk/ declares, and every suite version",
        "// the simulated host offers. The includer defines the macros.",
        ""]
    for name, rec in records.items():
        if name not in known:
            continue
        facts.append(f"CATALOGUE_RECORD({name}, {rec['size']}, {rec['align']})")
        for offset, size, field, type_text in rec["fields"]:
            if "(unnamed" in type_text:
                facts.append(f"CATALOGUE_UNNAMED_FIELD({name}, {field}, {offset}, {size})")
            else:
                facts.append(f"CATALOGUE_FIELD({name}, {field}, {offset}, {size}, {type_text})")
    for s in offered:
        facts.append(f"CATALOGUE_SUITE({s.struct}, {len(s.slots)})")
        for i, (_, op, sig) in enumerate(s.slots):
            facts.append(f"CATALOGUE_SLOT({s.struct}, {op}, {i}, {sig})")
    outputs[ROOT / "tests" / "sdk" / "CatalogueFacts.inc"] = "\n".join(facts) + "\n"

    slots = sum(len(s.slots) for s in offered)
    report = [
        "# Generated by simhost/catalogue/make_catalogue.py: every suite version the simulated host",
        "# offers from the host's catalogue and, under each, the operations that answer",
        '# A_Err_GENERIC with the host report "simhost does not model NAME". Beside these the host',
        '# offers the basic suite and "PF ANSI Suite" 1, fully.',
        f"# {len(offered)} suite versions, {slots} slots, {slots - total_unmodelled} modelled, "
        f"{total_unmodelled} not modelled.", ""] + not_modelled_lines
    outputs[OUT / "not-modelled.txt"] = "\n".join(report) + "\n"

    for p in outputs:
        if p.suffix in (".h", ".cpp") or p.name == "Operations.inc":
            outputs[p] = clang_format(p, outputs[p])
    changed = [p for p, t in outputs.items() if not p.exists() or p.read_text() != t]
    if args.check:
        if changed:
            fail("out of date: " + ", ".join(str(p.relative_to(ROOT)) for p in changed))
        return
    for p in changed:
        p.write_text(outputs[p])
        print("wrote", p.relative_to(ROOT))


if __name__ == "__main__":
    main()
