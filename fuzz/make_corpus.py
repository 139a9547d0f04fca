#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/.

The seeds are small valid inputs that reach every part of each reader: composition documents
of every format version with every kind of entry and object, in folders whose names go beyond
ASCII (and beyond valid UTF-8) with RLA and RPF files of every kind beside them; paint textures
in grey and RGB with alpha channels of every layer colour mode, strings of every kind of code
unit and every value tag inside chunks no reader takes; footage driven through every slot of the
module; PackBits planes. The example shot and any texture under examples/ or a tests' data
folder are added as they are. Run it again after changing it: it rewrites the seeds it owns and
keeps the inputs `scripts/fuzz --merge` added (named by their SHA-1).
"""
import pathlib
import re
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"

# ---------------------------------------------------------------- composition documents

SETTINGS = "KARVOS 9X COMPOSITION\nRESOLUTION 640 480\nFROM 0\nTO 9\nRANGE 10\nFPS 25\n"

DOCUMENTS = {
    "minimal_v1.aec": SETTINGS + 'COMPOSITION NRM "only"\n',
    "v1_files_objects.aec": SETTINGS + "ASPECT 2\nFIELDS EVEN\nLOCAL\n"
    'COMPOSITION ADD "main" {\n'
    '  FILE NRM PREMUL "/nowhere/plate.png"\n'
    '  FSEQ MUL STRAIGHT "/nowhere/seq_0001.png"\n'
    "  UNKNOWNWORD\n"
    "}\n"
    'CAMERA "cam" {\n  SHOWFROM 0\n  SHOWTO 9\n  KEY 0 1 2 3 4 5 6 45\n  KEY 9 1 2 3 4 5 6 45 900\n}\n'
    'LIGHT "lamp" {\n  TYPE SPOT\n  SHADOW HARD\n  COLOR 1 0.5 0.25\n  INTENSITY 2\n'
    "  SHADOWDENSITY 0.5\n  ANGLE 40\n  KEY 0 10 20 30 0 0 0\n}\n"
    'MARKER "start" 0\n',
    "v3_camera_segments.aec": SETTINGS + "VERSION 3\n"
    'COMPOSITION NRM "c" {\n  FILE NRM PREMUL "/x/a.png"\n}\n'
    'CAMERA "shot" {\n  KEY 0 0 0 -100 0 0 0 50 1000 0\n  KEY 5 0 0 -90 0 1 0 50 1000 1\n'
    "  KEY 9 0 0 -80 0 2 0 40\n}\n",
    "v4_stereo_linear.aec": SETTINGS + "VERSION 4\nSTEREO\n"
    'COMPOSITION NRM "left" {\n  STEREONUM 1\n  FILE ADD LINEAR PREMUL "/x/l.png"\n'
    '  COMPOSITION MUL "inner" {\n    FILE NRM NONE STRAIGHT "/x/i.png"\n  }\n}\n'
    'FILE <-> LINEAR PREMUL "/x/pass.png"\n',
    "v6_multilayer.aec": SETTINGS + "VERSION 6\nASPECT 1.5\nFIELDS ODD\n"
    'COMPOSITION NRM "m" {\n'
    '  FILE NRM LINEAR PREMUL RGB MLF PARENT 2 0 "layer one" "parent" "/x/layers.psd"\n'
    '  FILE ADD NONE STRAIGHT GREY NMLF NOPARENT 0 0 "/x/grey.png"\n'
    '  FSEQ MUL LINEAR PREMUL RGB MLF NOPARENT 1 0 "bg"\n'
    '  "/x/seq_0001.exr"\n'
    "}\n"
    'COMPOSITION ADD "second" {\n}\n'
    'FSEQ <-> NONE STRAIGHT GREY MLF PARENT "a" "b" "/x/zd_0001.png"\n'
    'FILE <-> LINEAR PREMUL RGB NMLF NOPARENT "/x/shadow.png"\n'
    'NULL "n" {\n  NULLTYPE 1\n  ANCHOR 3\n  ORIENTATION 2\n  COLOR 1 0 0\n'
    "  KEY 0 1 2 3 4 5 6\n}\n"
    'NULL2 "solid" {\n  NULLTYPE 0\n  SIZEX 100\n  SIZEY 50\n  KEY 0 1 2 3 4 5 6 7 8 9\n}\n'
    'LIGHT "v2" {\n  TYPE AREA\n  SHADOW AREA\n  KEY 0 1 2 3 4 5 6 0.5 30 1 1 1 1\n}\n'
    'MARKER "end" 9\nMARKER "again" 3\n',
    "texts_and_lines.aec": "KARVOS 9X COMPOSITION\r\nRESOLUTION 320 240 FROM 1 TO 5\r\n"
    "RANGE 5 FPS 29.97 ASPECT 0.9 // comment\n\rVERSION 2\n"
    'COMPOSITION NRM "caf\\u00e9 $"quoted$"" {\r\n'
    "  FILE NRM PREMUL \"/x/na\\u0308me 'with' \"quotes\".png\"\r\n"
    "  'single' 1.5e+3x -7 0x1F ~ = ; , + < > \x01\n"
    "}\r\n"
    'CAMERA "c\\u004x" { UNKNOWN KEY 1 1 1 1 1 1 1 30 }\n'
    'MARKER "a marker text that is longer than sixty-three bytes, so it is cut short there" 2\n',
    "nested.aec": SETTINGS + "VERSION 6\n" + "".join(
        '%sCOMPOSITION NRM "level %d" {\n' % ("  " * i, i) for i in range(8))
    + "".join("%s}\n" % ("  " * i) for i in reversed(range(8))),
}


def composition_seeds():
    seeds = {name: text.encode("latin-1") for name, text in DOCUMENTS.items()}
    for path in sorted(ROOT.glob("examples/*.aec")) + sorted(ROOT.glob("tests/*/data/**/*.aec")):
        seeds["file_" + path.name] = path.read_bytes()
    return seeds


# Footage the matte probe looks at: RLA and RPF files beside the document, named by it. The
# matte-channel count is the 16-bit value after the first 22 bytes of the header.
def rla_header(matte_channels):
    return bytes(22) + struct.pack(">H", matte_channels) + bytes(8)


MATTE_DOCUMENT = SETTINGS + "VERSION 6\n" + (
    'COMPOSITION NRM "mattes" {\n'
    '  FILE NRM LINEAR PREMUL RGB NMLF NOPARENT 0 0 "/rendered/elsewhere/with_matte.rla"\n'
    '  FILE NRM LINEAR STRAIGHT RGB NMLF NOPARENT 0 0 "D:\\renders\\no_matte.RPF"\n'
    '  FILE ADD NONE PREMUL RGB NMLF NOPARENT 0 0 "/x/cut_short.Rla"\n'
    '  FSEQ MUL LINEAR PREMUL RGB NMLF NOPARENT 0 0 "/x/no_matte_0001.rpf"\n'
    '  FILE NRM NONE PREMUL RGB NMLF NOPARENT 0 0 "/x/missing.rla"\n'
    '  FILE NRM NONE PREMUL RGB NMLF NOPARENT 0 0 "/x/.rla"\n'
    '  FILE NRM NONE PREMUL RGB NMLF NOPARENT 0 0 "/x/caf\u00e9 \u2603 \U0001F600.png"\n'
    '  FILE NRM NONE PREMUL RGB NMLF NOPARENT 0 0 "/x/caf\\u00e9.png"\n'
    '  FILE NRM NONE PREMUL RGB NMLF NOPARENT 0 0 "/x/lone\\ud800.png"\n'
    '  FILE NRM NONE PREMUL RGB NMLF NOPARENT 0 0 "/x/low\\udc00.png"\n'
    "}\n")
MATTE_SIBLINGS = [
    ("with_matte.rla", rla_header(1)),
    ("no_matte.RPF", rla_header(0)),
    ("cut_short.Rla", rla_header(0)[:20]),
    ("no_matte_0001.rpf", rla_header(0)),
    (".rla", b""),
    ("caf\u00e9 \u2603 \U0001F600.png", b"\x89PNG"),
]

# Folder names: UTF-8 of two, three and four bytes, and bytes that are no UTF-8 at all (a
# continuation byte alone, a cut sequence, an overlong form, a surrogate's form).
FOLDER_NAMES = {
    "latin": "café".encode(),
    "bmp": "雪 ☃ shot".encode(),
    "astral": "😀 take".encode(),
    "not_utf8": b"\xff\xfe caf\xe9",
    "cut_sequence": b"shot \xe2\x98",
    "overlong": b"\xc0\xaf\xed\xa0\x80",
    "dots": b"..",
    # A folder whose name holds an escape of the document's own: kept as written.
    "escape": b"shot\\u00e9",
}


def folder_layout(name, siblings):
    """The DocumentFolder layout: name, then the files beside the document."""
    out = bytes([len(name)]) + name + bytes([len(siblings)])
    for sibling, content in siblings:
        encoded = sibling.encode()
        out += bytes([len(encoded)]) + encoded + struct.pack("<H", len(content)) + content
    return out


def folder_seeds():
    document = MATTE_DOCUMENT.encode()
    seeds = {}
    for label, name in FOLDER_NAMES.items():
        seeds["folder_" + label + ".aec"] = b"\x0c\x00\x00" + folder_layout(name, MATTE_SIBLINGS) + document
    # A folder without siblings, and the matte document on an old host.
    seeds["folder_only_latin.aec"] = (b"\x04\x00\x00" + bytes([len(FOLDER_NAMES["latin"])])
                                      + FOLDER_NAMES["latin"] + document)
    # The host refuses to add the first and the third layer.
    seeds["folder_invalid_layer.aec"] = b"\x1c\x00\x00" + folder_layout(FOLDER_NAMES["latin"], MATTE_SIBLINGS) + document
    seeds["folder_invalid_third_layer.aec"] = b"\x5c\x00\x00" + folder_layout(FOLDER_NAMES["latin"], MATTE_SIBLINGS) + document
    seeds["folder_oldhost_bmp.aec"] = b"\x0d\x00\x00" + folder_layout(FOLDER_NAMES["bmp"], MATTE_SIBLINGS) + document
    # A name the file system cannot take: longer than the plug-in's largest path.
    long_name = 'COMPOSITION NRM "long" {\n  FILE NRM PREMUL "/%s.rla"\n}\n' % ("n" * 2100)
    seeds["folder_long_name.aec"] = (b"\x0c\x00\x00" + folder_layout(b"long", MATTE_SIBLINGS)
                                     + (SETTINGS + long_name).encode())
    return seeds


# ---------------------------------------------------------------- paint textures


def fourcc(code):
    return (ord(code[0]) << 24) | (ord(code[1]) << 16) | (ord(code[2]) << 8) | ord(code[3])


class Container:
    def __init__(self):
        self.data = bytearray(struct.pack("<qq", 0x414B3958, 0x56656C6D))

    def start(self, ident, version):
        self.data += struct.pack("<Bqq", 1, ident, version)
        return self

    def end(self):
        self.data += b"\x02"
        return self

    def long(self, value):
        self.data += struct.pack("<Bq", 15, value)
        return self

    def uchar(self, value):
        self.data += struct.pack("<BB", 12, value)
        return self

    def real(self, value):
        self.data += struct.pack("<Bf", 19, value)
        return self

    def boolean(self, value):
        self.data += struct.pack("<BB", 21, 1 if value else 0)
        return self

    def memory(self, payload, tag=0x80):
        self.data += struct.pack("<Bq", tag, len(payload)) + bytes(payload)
        return self

    def string(self, text):
        units = text.encode("utf-16-le")
        self.data += struct.pack("<Bq", 0x82, len(units)) + units
        return self

    def raw(self, payload):
        self.data += bytes(payload)
        return self


def packbits(plane):
    """The writers' encoder: runs of three or more, literals of up to 128."""
    out = bytearray()
    literal = bytearray()
    i = 0
    while i < len(plane):
        if i + 2 < len(plane) and plane[i] == plane[i + 1] == plane[i + 2]:
            if literal:
                out += bytes([len(literal) - 1]) + literal
                literal = bytearray()
            k = 1
            while i + k < len(plane) and k < 128 and plane[i + k] == plane[i]:
                k += 1
            out += bytes([257 - k, plane[i]])
            i += k
        else:
            literal.append(plane[i])
            i += 1
            if len(literal) == 128:
                out += bytes([127]) + literal
                literal = bytearray()
    if literal:
        out += bytes([len(literal) - 1]) + literal
    return bytes(out)


def pixel_lines(c, width, height, version, sample, x=0, y0=0, raw_rows=()):
    """A 'VlVx' chunk: planes packed, except the rows in raw_rows."""
    body = Container()
    body.data = bytearray()
    body.start(fourcc("VlVx"), version).long(x).long(y0).long(width).long(height).long(c)
    for row in range(height):
        for k in range(c):
            plane = bytes(sample(col, row, k) & 0xFF for col in range(width))
            if row in raw_rows:
                body.uchar(0).memory(plane)
            else:
                body.uchar(1).memory(packbits(plane))
    body.end()
    return body.data


def layer(mode, width, height, sample, c=None):
    pixel = {2: 1, 3: 2, 4: 3, 5: 4}[mode]
    body = Container()
    body.data = bytearray()
    body.start(501, 0)
    body.start(fourcc("VlLy"), 0).long(mode).memory(b"\x00" * (1 if mode == 2 else 3)).long(0)
    body.real(1.0).boolean(False).long(0).long(0).string("Alpha").long(0).long(0).boolean(False)
    body.end()
    body.raw(pixel_lines(c or pixel, width, height, 1, sample))
    body.end()
    return body.data


def texture(mode, width, height, sample, layers=(), extra=b"", raw_rows=(), header_version=1):
    c = 1 if mode == 2 else 3
    out = Container().start(502, 0)
    out.start(fourcc("VlTx"), header_version).long(width).long(height)
    if header_version >= 1:
        out.long(mode)
    out.end()
    out.raw(extra)
    out.raw(pixel_lines(c, width, height, 2, sample, raw_rows=raw_rows))
    if layers:
        out.start(599, 0).start(110100, 0)
        for lay in layers:
            out.raw(lay)
        out.end().end()
    out.end()
    return bytes(out.data)


def gradient(col, row, k):
    return col * 40 + row * 17 + k * 90


def flat(col, row, k):
    return 0x40


def skipped_chunk():
    """A chunk no handler takes, holding every kind of value and chunks nested in it."""
    body = Container()
    body.data = bytearray()
    body.start(777, 3).long(-5).string("skip me").memory(b"\x01\x02\x03")
    body.raw(struct.pack("<BB", 11, 0x80)).raw(struct.pack("<Bh", 13, -2))
    body.raw(struct.pack("<BH", 14, 9)).raw(struct.pack("<BQ", 16, 7))
    body.raw(struct.pack("<Bd", 20, 2.5)).raw(b"\x17" + b"\x00" * 12).raw(b"\x1a" + b"\x00" * 96)
    body.raw(b"\x03\x40").memory(b"xyz", tag=0x81).memory(b"", tag=0xFF)
    body.start(fourcc("VlTx"), -1).end()
    body.end()
    return body.data


def layer_named(units_payload, mode=2, width=3, height=2):
    """A layer whose header's name is the raw string payload given (any byte count)."""
    pixel = {2: 1, 3: 2, 4: 3, 5: 4}[mode]
    body = Container()
    body.data = bytearray()
    body.start(501, 0)
    body.start(fourcc("VlLy"), 0).long(mode).memory(b"\x00").long(0)
    body.real(1.0).boolean(True).long(0).long(0)
    body.raw(struct.pack("<Bq", 0x82, len(units_payload)) + units_payload)
    body.long(0).long(0).boolean(False)
    body.end()
    body.raw(pixel_lines(pixel, width, height, 1, gradient))
    body.end()
    return body.data


# Names of every kind of code unit: none, ASCII, Latin-1, the rest of the BMP, a surrogate
# pair, surrogates alone, zero units, and a byte count that is odd.
LAYER_NAMES = {
    "empty": b"",
    "ascii": "Alpha".encode("utf-16-le"),
    "latin1": "Mat\u00e9".encode("utf-16-le"),
    "bmp": "\u96ea\u2603".encode("utf-16-le"),
    "astral": "\U0001F600".encode("utf-16-le"),
    "lone_surrogates": b"\x00\xd8\x41\x00\x00\xdc",
    "zero_units": b"\x00\x00\x00\x00",
    "odd_bytes": b"\x41\x00\x42",
    "one_byte": b"\x41",
}


def every_tag_chunk():
    """A chunk no handler takes holding one value of every tag, each with its payload."""
    body = Container()
    body.data = bytearray()
    body.start(778, 0)
    for tag in range(256):
        if tag in (1, 2):
            continue  # chunk starts and ends nest; the chunk below has them
        if tag >= 128:
            body.raw(struct.pack("<Bq", tag, 3) + b"abc")
            continue
        size = {11: 1, 12: 1, 21: 1, 13: 2, 14: 2, 19: 4, 15: 8, 16: 8, 17: 8, 18: 8, 20: 8,
                22: 8, 23: 12, 24: 24, 25: 48, 26: 96}.get(tag, 0)
        body.raw(bytes([tag]) + bytes(range(size)))
    body.start(779, 1).long(1).start(780, 2).end().end()
    body.end()
    return body.data


def texture_seeds():
    seeds = {
        "grey_4x3.vlm": texture(2, 4, 3, gradient, raw_rows=(1,)),
        "rgb_5x2.vlm": texture(4, 5, 2, gradient),
        "grey_flat_200x2.vlm": texture(2, 200, 2, flat),
        "rgb_alpha.vlm": texture(4, 6, 4, gradient, layers=[layer(2, 6, 4, gradient)]),
        "rgb_two_alphas.vlm": texture(4, 3, 3, gradient,
                                      layers=[layer(3, 3, 3, gradient), layer(4, 3, 3, flat)]),
        "grey_alpha_mode5.vlm": texture(2, 4, 2, flat, layers=[layer(5, 4, 2, gradient)]),
        "header_only.vlm": bytes(Container().start(502, 0).start(fourcc("VlTx"), 1).long(8)
                                 .long(8).long(4).end().end().data),
        "header_version0.vlm": texture(4, 2, 2, gradient, header_version=0),
        "skipped_chunks.vlm": bytes(Container().raw(skipped_chunk()).raw(
            texture(4, 2, 2, gradient, extra=skipped_chunk())[16:]).data),
        "width_zero.vlm": texture(4, 0, 2, gradient),
        "offset_lines.vlm": bytes(Container().start(502, 0).start(fourcc("VlTx"), 1).long(4)
                                  .long(4).long(2).end()
                                  .raw(pixel_lines(1, 6, 2, 2, gradient, x=-1, y0=3)).end().data),
    }
    for label, name in LAYER_NAMES.items():
        seeds["layer_name_" + label + ".vlm"] = texture(2, 3, 2, gradient,
                                                       layers=[layer_named(name)])
    seeds["every_tag.vlm"] = bytes(Container().raw(every_tag_chunk()).raw(
        texture(4, 2, 2, gradient, extra=every_tag_chunk())[16:]).data)
    # A chunk cut short inside a value, and a Memory count beyond the file.
    seeds["cut_in_skipped.vlm"] = bytes(Container().start(502, 0).start(777, 0)
                                        .raw(b"\x17\x00\x00").data)
    seeds["count_beyond_file.vlm"] = bytes(Container().start(502, 0).start(777, 0)
                                           .raw(struct.pack("<Bq", 0x90, 1 << 40)).data)
    for path in (sorted(ROOT.glob("examples/*.vlm")) +
                 sorted(ROOT.glob("tests/*/data/**/*.vlm"))):
        if path.stat().st_size <= 64 * 1024:
            seeds["file_" + path.parent.name + "_" + path.name] = path.read_bytes()
    return seeds


# ---------------------------------------------------------------- PackBits


def packbits_seeds():
    def seed(length, data):
        return struct.pack("<H", length) + bytes(data)

    plane = bytes([5, 5, 5, 1, 2, 2, 2, 2, 3])
    return {
        "run_cut.bin": seed(3, b"\xfd\x00"),
        "run_exact.bin": seed(4, b"\xfd\x00"),
        "literal.bin": seed(3, b"\x02\x01\x02\x03"),
        "left_over.bin": seed(3, b"\x02\x01\x02\x03\xff"),
        "noop.bin": seed(4, b"\x80\xfd\x00"),
        "no_value.bin": seed(2, b"\xfd"),
        "mixed.bin": seed(len(plane), packbits(plane)),
        "long_run.bin": seed(130, packbits(b"\x07" * 130)),
        "literal_128.bin": seed(130, bytes(range(128))),
        "empty.bin": seed(0, b""),
    }


# ---------------------------------------------------------------- Number texts


def number_text_seeds():
    return {
        "decimal": b"-12.5",
        "small": b"0.000123",
        # Its nearest double lies half way between two floats.
        "midpoint": b"8.000001430511474",
        "exact_integer": b"9007199254740991",
        "exponent": b"1.5e+3x",
        "hex": b"0x1F",
    }


# What `scripts/fuzz --merge` added: libFuzzer names an input by its SHA-1.
MERGED = re.compile(r"^[0-9a-f]{40}$")


def write(target, seeds):
    """Replaces the folder's seeds with these, keeping the inputs merged from fuzzing."""
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for path in folder.iterdir():
        if path.is_file() and not MERGED.match(path.name) and path.name not in seeds:
            path.unlink()
    for name, data in seeds.items():
        (folder / name).write_bytes(data)


def main():
    documents = composition_seeds()
    write("composition_read", documents)
    # Import prefix: host options, then a fault kind/operation and the call it strikes.
    prefixes = {"": b"\x00\x00\x00", "oldhost_": b"\x01\x00\x00", "nopref_": b"\x02\x00\x00",
                "comp_fails_": b"\x00\x4a\x01", "stream_null_": b"\x00\x9e\x02",
                "folder_fails_1_": b"\x00\x49\x01", "folder_fails_2_": b"\x00\x49\x02",
                "folder_fails_3_": b"\x00\x49\x03"}
    imports = {}
    for name, data in documents.items():
        for label, prefix in prefixes.items():
            if label == "" or name in ("v6_multilayer.aec", "file_shot.aec"):
                imports[label + name] = prefix + data
    imports.update(folder_seeds())
    write("composition_import", imports)

    textures = texture_seeds()
    write("texture_load", textures)
    write("texture_structure", textures)
    footage = {}
    for name, data in textures.items():
        footage[name] = b"\x00\x00\x00\x00\x00" + data
    footage["small_world_rgb_alpha.vlm"] = b"\x08\x03\x02\x00\x00" + textures["rgb_alpha.vlm"]
    footage["reopen_oldhost.vlm"] = b"\x03\x00\x00\x00\x00" + textures["rgb_alpha.vlm"]
    footage["no_world.vlm"] = b"\x04\x00\x00\x00\x00" + textures["grey_4x3.vlm"]
    # Every slot of the module: the host's queries (bit 5), a render (bit 6), optional
    # pointers null (bit 7).
    for label, flags in {"slots_": 0x60, "slots_null_": 0xE0, "slots_oldhost_": 0x61,
                         "slots_no_drawing_": 0x70}.items():
        for name in ("rgb_alpha.vlm", "grey_4x3.vlm", "layer_name_bmp.vlm"):
            footage[label + name] = bytes([flags, 0, 0, 0, 0]) + textures[name]
    # Opening, drawing and disposing with each host call failing or handing back null, and each
    # suite missing or failing (HostFaults.h; the operations and suites in the target's order).
    handing_back = (0, 2, 3, 4)  # AcquireSuite, GetInSpecOptionsHandle, NewMemHandle, Lock...
    for which in range(12):
        for kind, label in ((0x40, "fails"), (0x80, "null")):
            if kind == 0x80 and which not in handing_back:
                continue
            # Opened twice, the lock calls are: each opening, the first block freed, drawing.
            for nth in (0, 2, 3, 4) if which == 4 else (0, 2, 3):
                footage["fault_%s_%d_call%d.vlm" % (label, which, nth)] = (
                    bytes([0x02, 0, 0, kind | which, nth]) + textures["rgb_alpha.vlm"])
    for which in range(4):
        for code in (0, 1):
            footage["suite_gone_%d_%d.vlm" % (which, code)] = (
                bytes([0x60, 0, 0, 0xC0 | which, code]) + textures["rgb_alpha.vlm"])
    # The output side with its host calls failing: the path of the out-spec, the IO Out suite.
    footage["slots_out_path_fails.vlm"] = b"\x40\x00\x00\x4c\x00" + textures["grey_4x3.vlm"]
    footage["slots_out_path_null.vlm"] = b"\x40\x00\x00\x8c\x00" + textures["grey_4x3.vlm"]
    footage["slots_out_suite_gone.vlm"] = b"\x40\x00\x00\xc3\x00" + textures["grey_4x3.vlm"]
    footage["slots_out_suite_fails.vlm"] = b"\x40\x00\x00\xc3\x01" + textures["grey_4x3.vlm"]
    write("texture_footage", footage)

    write("packbits", packbits_seeds())
    write("number_text", number_text_seeds())


if __name__ == "__main__":
    main()
