#!/usr/bin/env python3
"""Makes the program's small bitmaps and its cursor from the text sources of
this folder.

A source file (*.txt) holds palettes and pictures:

    palette bar                  # one character, a colour RRGGBB, a note
      .  00FFFF  transparent     # pure cyan: the buttons leave it unpainted
      k  000000  outline
    end

    glyph IDB_COPY 17 17 bar     # name, width, height, palette; then
    .................            # HEIGHT rows of WIDTH characters
    end

    vector IDB_HERBUP 32 32 herb_sprig.mvg
        # an ImageMagick draw script of this folder, rendered without
        # anti-aliasing on cyan, so every pixel is a colour the script names

    variant IDB_HERBDOWN IDB_HERBUP 2E8B32=4CB04A 7CD36A=A8F090
        # the same pixels with some colours replaced

    cursor IDC_HAND 32 32 9 0 cursor   # name, size, hot spot x y, palette
    ...                                # of black, white and cyan only
    end

Pictures become uncompressed 8-bit BMP files and cursors one-image
monochrome .cur files, named after the resource in lower case. A picture
whose top-left pixel is not pure cyan is refused: everything here is drawn
on that colour, which DrawTransparent and the cursor's mask leave out.

Usage: pictures.py [--sheet PNG_DIR] OUTPUT_DIR SOURCE.txt...
  --sheet also writes every picture scaled up eight times as a PNG.
"""

import os
import struct
import subprocess
import sys

TRANSPARENT = (0, 255, 255)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
CONVERT = os.environ.get("CONVERT", "convert")


class ArtError(Exception):
    pass


def parse_colour(text, where):
    try:
        if len(text) != 6:
            raise ValueError
        value = int(text, 16)
    except ValueError:
        raise ArtError(f"{where}: {text!r} is not a colour RRGGBB") from None
    return ((value >> 16) & 255, (value >> 8) & 255, value & 255)


def words_of(line):
    return line.split("#", 1)[0].split()


def read_block(lines, i, name, where):
    """The rows up to the line "end"; returns (rows, next line index)."""
    rows = []
    while True:
        if i >= len(lines):
            raise ArtError(f"{where}: {name} has no end")
        row = lines[i].rstrip()
        i += 1
        if row == "end":
            return rows, i
        rows.append(row)


def render_vector(path, width, height, where):
    """Renders a draw script at its own view box, without anti-aliasing,
    on cyan; returns rows of colours."""
    try:
        done = subprocess.run([CONVERT, "-background", "#00FFFF", "+antialias", "mvg:" + path,
                               "-flatten", "-depth", "8", "ppm:-"],
                              capture_output=True, check=True)
    except (OSError, subprocess.CalledProcessError) as e:
        raise ArtError(f"{where}: drawing {os.path.basename(path)} failed: {e}") from None
    data = done.stdout
    # P6 header: magic, width, height, maximum, each followed by white space.
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    pos += 1
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise ArtError(f"{where}: unexpected picture from {os.path.basename(path)}")
    w, h = int(fields[1]), int(fields[2])
    if (w, h) != (width, height):
        raise ArtError(f"{where}: {os.path.basename(path)} is {w} x {h}, not {width} x {height}")
    pixels = data[pos:pos + w * h * 3]
    if len(pixels) != w * h * 3:
        raise ArtError(f"{where}: {os.path.basename(path)} came out short")
    return [[tuple(pixels[(y * w + x) * 3:(y * w + x) * 3 + 3]) for x in range(w)]
            for y in range(h)]


def read_sources(paths):
    """Every picture as dict(kind, width, height, colours (rows of RGB),
    hotspot, where), in the order written."""
    palettes = {}
    pictures = {}
    order = []

    def add(name, picture):
        if name in pictures:
            raise ArtError(f"{picture['where']}: {name} is made twice")
        pictures[name] = picture
        order.append(name)

    for path in paths:
        folder = os.path.dirname(os.path.abspath(path))
        with open(path, encoding="ascii") as f:
            lines = f.read().splitlines()
        i = 0
        while i < len(lines):
            where = f"{os.path.basename(path)}:{i + 1}"
            words = words_of(lines[i])
            i += 1
            if not words:
                continue
            head = words[0]
            if head == "palette" and len(words) == 2:
                entries = {}
                while True:
                    if i >= len(lines):
                        raise ArtError(f"{where}: palette {words[1]} has no end")
                    w = words_of(lines[i])
                    i += 1
                    if w == ["end"]:
                        break
                    if not w:
                        continue
                    if len(w[0]) != 1 or len(w) < 2 or w[0] in entries:
                        raise ArtError(f"{where}: bad or repeated palette entry {w[0]!r}")
                    entries[w[0]] = parse_colour(w[1], where)
                palettes[words[1]] = entries
            elif head in ("glyph", "cursor") and len(words) == (5 if head == "glyph" else 7):
                name, width, height = words[1], int(words[2]), int(words[3])
                palette = palettes.get(words[-1])
                if palette is None:
                    raise ArtError(f"{where}: {name}: palette {words[-1]} is not defined above")
                rows, i = read_block(lines, i, name, where)
                if len(rows) != height:
                    raise ArtError(f"{where}: {name} has {len(rows)} rows, not {height}")
                colours = []
                for y, row in enumerate(rows):
                    if len(row) != width:
                        raise ArtError(f"{where}: {name} row {y} is {len(row)} wide, not {width}")
                    for x, c in enumerate(row):
                        if c not in palette:
                            raise ArtError(f"{where}: {name} pixel {x},{y} {c!r} is not in "
                                           f"palette {words[-1]}")
                    colours.append([palette[c] for c in row])
                hotspot = (int(words[4]), int(words[5])) if head == "cursor" else None
                add(name, dict(kind=head, width=width, height=height, colours=colours,
                               hotspot=hotspot, where=where))
            elif head == "vector" and len(words) == 5:
                name, width, height = words[1], int(words[2]), int(words[3])
                colours = render_vector(os.path.join(folder, words[4]), width, height, where)
                add(name, dict(kind="glyph", width=width, height=height, colours=colours,
                               hotspot=None, where=where))
            elif head == "variant" and len(words) >= 3:
                base = pictures.get(words[2])
                if base is None:
                    raise ArtError(f"{where}: {words[2]} is not made above")
                swaps = {}
                for pair in words[3:]:
                    old, sep, new = pair.partition("=")
                    if not sep:
                        raise ArtError(f"{where}: {pair!r} is not OLD=NEW")
                    swaps[parse_colour(old, where)] = parse_colour(new, where)
                used = {c for row in base["colours"] for c in row}
                for old in swaps:
                    if old not in used:
                        raise ArtError(f"{where}: {words[2]} has no colour %02X%02X%02X" % old)
                colours = [[swaps.get(c, c) for c in row] for row in base["colours"]]
                add(words[1], dict(base, colours=colours, where=where))
            else:
                raise ArtError(f"{where}: cannot read {' '.join(words)!r}")
    return pictures, order


def indexed(colours):
    """A colour table (cyan first, then in order of first use) and the rows
    as indexes into it."""
    table = [TRANSPARENT]
    index = {TRANSPARENT: 0}
    rows = []
    for row in colours:
        out = []
        for c in row:
            if c not in index:
                index[c] = len(table)
                table.append(c)
            out.append(index[c])
        rows.append(out)
    if len(table) > 256:
        raise ArtError(f"{len(table)} colours do not fit an 8-bit bitmap")
    return table, rows


def bmp8(width, height, colours):
    """An uncompressed 8-bit BMP: file header, 40-byte info header, colour
    table, rows bottom-up, each padded to four bytes."""
    table, rows = indexed(colours)
    stride = (width + 3) & ~3
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in table)
    bits = b"".join(bytes(rows[y]) + b"\0" * (stride - width) for y in range(height - 1, -1, -1))
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(bits), 2835, 2835,
                       len(table), 0)
    header = struct.pack("<2sIHHI", b"BM", offset + len(bits), 0, 0, offset)
    return header + info + palette + bits


def cur(width, height, hotspot, colours):
    """A one-image monochrome cursor: black and white pixels opaque, cyan
    ones see-through (AND mask set, XOR clear)."""
    if width % 8 or width > 255 or height > 255:
        raise ArtError("a cursor's width must be a multiple of 8, below 256")
    hx, hy = hotspot
    if not (0 <= hx < width and 0 <= hy < height):
        raise ArtError("the cursor's hot spot lies outside it")
    stride = ((width + 31) // 32) * 4
    xor_rows, and_rows = [], []
    for y in range(height - 1, -1, -1):
        xor_bits, and_bits = bytearray(stride), bytearray(stride)
        for x in range(width):
            c = colours[y][x]
            bit = 0x80 >> (x % 8)
            if c == TRANSPARENT:
                and_bits[x // 8] |= bit
            elif c == WHITE:
                xor_bits[x // 8] |= bit
            elif c != BLACK:
                raise ArtError(f"cursor pixel {x},{y} is neither black, white nor cyan")
        xor_rows.append(bytes(xor_bits))
        and_rows.append(bytes(and_bits))
    image = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 1, 0, stride * height * 2,
                        0, 0, 2, 0)
    image += bytes([0, 0, 0, 0, 255, 255, 255, 0]) + b"".join(xor_rows) + b"".join(and_rows)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", width, height, 0, 0, hx, hy, len(image), 6 + 16)
    return directory + entry + image


def write(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def sheet_png(path, colours, width, height, scale=8):
    """The picture scaled up, cyan shown as a grey checker board."""
    ppm = bytearray(f"P6 {width * scale} {height * scale} 255\n".encode())
    for y in range(height * scale):
        for x in range(width * scale):
            c = colours[y // scale][x // scale]
            if c == TRANSPARENT:
                c = (200, 200, 200) if (x // 4 + y // 4) % 2 else (176, 176, 176)
            ppm += bytes(c)
    subprocess.run([CONVERT, "ppm:-", path], input=bytes(ppm), check=True)


def main(argv):
    args = argv[1:]
    sheet_dir = None
    if len(args) >= 2 and args[0] == "--sheet":
        sheet_dir, args = args[1], args[2:]
    if len(args) < 2:
        print("usage: pictures.py [--sheet PNG_DIR] OUTPUT_DIR SOURCE.txt...", file=sys.stderr)
        return 2
    out_dir, sources = args[0], args[1:]
    try:
        pictures, order = read_sources(sources)
        os.makedirs(out_dir, exist_ok=True)
        for name in order:
            p = pictures[name]
            if p["colours"][0][0] != TRANSPARENT:
                raise ArtError(f"{p['where']}: {name} does not start on transparent cyan")
            try:
                if p["kind"] == "cursor":
                    data, ext = cur(p["width"], p["height"], p["hotspot"], p["colours"]), ".cur"
                else:
                    data, ext = bmp8(p["width"], p["height"], p["colours"]), ".bmp"
            except ArtError as e:
                raise ArtError(f"{p['where']}: {name}: {e}") from None
            write(os.path.join(out_dir, name.lower() + ext), data)
            if sheet_dir:
                os.makedirs(sheet_dir, exist_ok=True)
                sheet_png(os.path.join(sheet_dir, name.lower() + ".png"), p["colours"],
                          p["width"], p["height"])
    except ArtError as e:
        print(f"pictures.py: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
