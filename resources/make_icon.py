#!/usr/bin/env python3
"""Draw Orvane's application icon and write it as one .ico file.

Artwork: four speech bubbles in a 2x2 arrangement (one per pane/voice),
each in its own colour with a darker outline and white marks inside: three
dots ("someone is speaking") at 48 and 32 px, a dash at 16 px.

The .ico holds nine classic BMP-in-ICO images: 48, 32 and 16 pixels, each
at 4 bpp (standard 16-colour Windows palette), 8 bpp (own palette) and
32 bpp (BGRA with alpha).  Shapes are signed-distance functions sampled
SS x SS times per pixel: 32 and 8 bpp use the average (anti-aliased),
4 bpp the most common colour per pixel (no muddy blends in 16 colours).
Palette images: nearest colour, alpha thresholded at 50% into the AND mask.
Standard library only; deterministic output.

Usage: python3 make_icon.py OUTPUT.ico
"""
import math
import struct
import sys

SIZES = (48, 32, 16)
DEPTHS = (4, 8, 32)
SS = 8  # supersampling: SS x SS samples per pixel

WHITE = (255, 255, 255)
# (fill, outline) per bubble: top-left, top-right, bottom-left, bottom-right.
COLOURS = [
    ((40, 100, 235), (10, 30, 130)),    # blue
    ((235, 50, 45), (120, 10, 10)),     # red
    ((60, 205, 60), (10, 110, 20)),     # green
    ((250, 200, 30), (140, 100, 0)),    # yellow
]

# The design lives on a 16x16 grid so that edges fall on pixel boundaries at
# every size (16, 32 and 48 are all whole multiples).
def bubble(col, row):
    """Body (x0, y0, x1, y1, radius) and tail polygon of one bubble.

    Left bubbles point their tail down-left, right bubbles down-right."""
    x0, y0 = (0.0, 9.0)[col], (0.0, 8.0)[row]
    body = (x0, y0, x0 + 7.0, y0 + 5.0, 1.75)
    if col == 0:
        tail = [(x0 + 1.0, y0 + 4.0), (x0 + 4.0, y0 + 4.0), (x0 + 1.0, y0 + 7.0)]
    else:
        tail = [(x0 + 3.0, y0 + 4.0), (x0 + 6.0, y0 + 4.0), (x0 + 6.0, y0 + 7.0)]
    return body, tail


BUBBLES = [bubble(i % 2, i // 2) + COLOURS[i] for i in range(4)]


def sd_round_box(px, py, x0, y0, x1, y1, r):
    """Signed distance to a rounded rectangle (negative inside)."""
    qx = abs(px - (x0 + x1) / 2) - (x1 - x0) / 2 + r
    qy = abs(py - (y0 + y1) / 2) - (y1 - y0) / 2 + r
    return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r


def sd_polygon(px, py, pts):
    """Signed distance to a simple polygon (negative inside)."""
    d = (px - pts[0][0]) ** 2 + (py - pts[0][1]) ** 2
    s = 1.0
    j = len(pts) - 1
    for i in range(len(pts)):
        (ax, ay), (bx, by) = pts[i], pts[j]
        ex, ey, wx, wy = bx - ax, by - ay, px - ax, py - ay
        t = min(max((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0), 1.0)
        d = min(d, (wx - ex * t) ** 2 + (wy - ey * t) ** 2)
        c = (py >= ay, py < by, ex * wy > ey * wx)
        if all(c) or not any(c):
            s = -s
        j = i
    return s * math.sqrt(d)


def sample(px, py, size):
    """Colour at design point (px, py) for an icon of `size` pixels, or None."""
    line = 16.0 / size  # outline is one pixel wide at every size
    for (x0, y0, x1, y1, r), tail, fill, outline in BUBBLES:
        if not (x0 - 1 <= px <= x1 + 1 and y0 - 1 <= py <= y1 + 4):
            continue
        d = min(sd_round_box(px, py, x0, y0, x1, y1, r), sd_polygon(px, py, tail))
        if d >= 0:
            return None
        if d > -line:
            return outline
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        if size >= 32:  # three dots: round, 5 px apart at 48; 2x2 squares at 32
            h, rr, step = (0.55, 0.55, 5 / 3) if size >= 48 else (0.5, 0.0, 1.5)
            marks = [(cx + k * step, h, h, rr) for k in (-1, 0, 1)]
        else:  # 16 px: one dash
            marks = [(cx, 1.5, 0.5, 0.0)]
        for mx, hw, hh, rr in marks:
            if sd_round_box(px, py, mx - hw, cy - hh, mx + hw, cy + hh, rr) < 0:
                return WHITE
        return fill
    return None


def render(size):
    """Two pictures, rows top-down of (r, g, b, a) with straight alpha:
    smooth (average of the samples, anti-aliased) and crisp (the most common
    colour of each pixel's samples, no blends; alpha 0 or 255)."""
    scale = 16.0 / size
    smooth, crisp = [], []
    for y in range(size):
        srow, crow = [], []
        for x in range(size):
            counts = {}
            for sy in range(SS):
                for sx in range(SS):
                    c = sample((x + (sx + 0.5) / SS) * scale,
                               (y + (sy + 0.5) / SS) * scale, size)
                    if c:
                        counts[c] = counts.get(c, 0) + 1
            n = sum(counts.values())
            if n:
                avg = (round(sum(c[i] * k for c, k in counts.items()) / n)
                       for i in range(3))
                srow.append((*avg, round(255 * n / (SS * SS))))
            else:
                srow.append((0, 0, 0, 0))
            if 2 * n >= SS * SS:
                crow.append((*max(counts, key=counts.get), 255))
            else:
                crow.append((0, 0, 0, 0))
        smooth.append(srow)
        crisp.append(crow)
    return smooth, crisp


# Standard 16-colour Windows palette (index order as in the VGA/Windows palette).
PAL16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
         (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
         (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
         (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def palette256():
    """Standard 16, then ramps for the artwork's colours, then a 6x6x6 cube."""
    pal = list(PAL16)
    for fill, outline in COLOURS:
        pal += [fill, mix(fill, outline, 1 / 3), mix(fill, outline, 2 / 3), outline,
                mix(fill, WHITE, 1 / 3), mix(fill, WHITE, 2 / 3)]
    levels = (0, 51, 102, 153, 204, 255)
    pal += [(r, g, b) for r in levels for g in levels for b in levels]
    pal = pal[:256]
    return pal + [(0, 0, 0)] * (256 - len(pal))


def nearest(pal, c, cache):
    if c not in cache:
        cache[c] = min(range(len(pal)), key=lambda i: sum(
            (pal[i][k] - c[k]) ** 2 for k in range(3)))
    return cache[c]


def pack_bits(values, bpp):
    """One row of pixel values packed MSB-first, padded to 4 bytes."""
    per_byte = 8 // bpp
    out = bytearray()
    for i in range(0, len(values), per_byte):
        byte = 0
        for k in range(per_byte):
            v = values[i + k] if i + k < len(values) else 0
            byte |= v << (8 - bpp * (k + 1))
        out.append(byte)
    return bytes(out) + b"\0" * (-len(out) % 4)


def ico_image(rgba, bpp):
    """One BMP-in-ICO image (header, palette, XOR bitmap, AND mask)."""
    size = len(rgba)
    opaque = [[p[3] >= 128 for p in row] for row in rgba]
    xor, pal = bytearray(), []
    if bpp == 32:
        for row in reversed(rgba):
            for r, g, b, a in row:
                xor += bytes((b, g, r, a))
    else:
        pal = PAL16 if bpp == 4 else palette256()
        cache = {}
        for row, mask in zip(reversed(rgba), reversed(opaque)):
            idx = [nearest(pal, p[:3], cache) if m else 0 for p, m in zip(row, mask)]
            xor += pack_bits(idx, bpp)
    andmask = b"".join(pack_bits([0 if m else 1 for m in row], 1)
                       for row in reversed(opaque))
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bpp, 0,
                         len(xor) + len(andmask), 0, 0, len(pal), 0)
    colours = b"".join(bytes((b, g, r, 0)) for r, g, b in pal)
    return header + colours + bytes(xor) + andmask


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_icon.py OUTPUT.ico")
    images = []  # (size, bpp, data)
    for size in SIZES:
        smooth, crisp = render(size)
        for bpp in DEPTHS:
            # 16 colours have no good blends: use the crisp picture there.
            images.append((size, bpp, ico_image(crisp if bpp == 4 else smooth, bpp)))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, bpp, data in images:
        out += struct.pack("<BBBBHHII", size, size, 16 if bpp == 4 else 0, 0,
                           1, bpp, len(data), offset)
        offset += len(data)
    out += b"".join(data for _, _, data in images)
    with open(sys.argv[1], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
