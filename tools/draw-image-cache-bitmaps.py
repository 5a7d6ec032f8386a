#!/usr/bin/env python3
"""Draws the touch screen's fixed bitmaps (sockets, logos, graphic-EQ fader
caps and background textures) into src/TouchScreen/Images. The pictures are
the project's own; run again after changing a drawing. Needs only Python."""

import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "src", "TouchScreen", "Images")


class Canvas:
    def __init__(self, width, height, colour=(0, 0, 0, 0)):
        self.width = width
        self.height = height
        self.rows = [bytearray(bytes(colour) * width) for _ in range(height)]

    def blend(self, x, y, colour, coverage=1.0):
        if not (0 <= x < self.width and 0 <= y < self.height) or coverage <= 0:
            return
        r, g, b, a = colour
        a = a * min(coverage, 1.0) / 255.0
        row = self.rows[y]
        i = 4 * x
        dr, dg, db, da = row[i], row[i + 1], row[i + 2], row[i + 3] / 255.0
        out_a = a + da * (1 - a)
        if out_a <= 0:
            return
        row[i] = int((r * a + dr * da * (1 - a)) / out_a + 0.5)
        row[i + 1] = int((g * a + dg * da * (1 - a)) / out_a + 0.5)
        row[i + 2] = int((b * a + db * da * (1 - a)) / out_a + 0.5)
        row[i + 3] = int(out_a * 255 + 0.5)

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.blend(x, y, colour)

    def vertical_gradient(self, x0, y0, x1, y1, top, bottom):
        span = max(1, y1 - y0 - 1)
        for y in range(y0, y1):
            t = (y - y0) / span
            colour = tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(4))
            self.rect(x0, y, x1, y + 1, colour)

    def circle(self, cx, cy, radius, colour, inner=0.0):
        """A disc, or a ring when inner > 0, with soft edges."""
        for y in range(int(cy - radius - 1), int(cy + radius + 2)):
            for x in range(int(cx - radius - 1), int(cx + radius + 2)):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                coverage = min(radius - d + 0.5, 1.0)
                if inner > 0:
                    coverage = min(coverage, d - inner + 0.5)
                self.blend(x, y, colour, coverage)

    def text(self, x, y, string, colour, scale=1):
        for ch in string:
            glyph = FONT.get(ch, FONT[" "])
            for gy, bits in enumerate(glyph):
                for gx in range(5):
                    if bits & (0x10 >> gx):
                        self.rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale, colour)
            x += 6 * scale

    def write(self, name):
        path = os.path.join(OUT, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        raw = bytearray()
        for row in self.rows:
            # "Sub" filtering: flat rows and plain areas compress to almost nothing.
            raw.append(1)
            previous = bytes(4)
            for i in range(0, len(row), 4):
                pixel = row[i:i + 4]
                raw.extend((pixel[k] - previous[k]) & 0xFF for k in range(4))
                previous = pixel
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        png += chunk(b"IEND", b"")
        with open(path, "wb") as out:
            out.write(png)


text_width = lambda string, scale=1: len(string) * 6 * scale - scale

# A 5 x 7 block font for the logos' words.
FONT = {
    " ": [0, 0, 0, 0, 0, 0, 0],
    "-": [0, 0, 0, 0x1F, 0, 0, 0],
    "A": [0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11],
    "B": [0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E],
    "C": [0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E],
    "D": [0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E],
    "E": [0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F],
    "G": [0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F],
    "H": [0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11],
    "I": [0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E],
    "K": [0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11],
    "N": [0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11],
    "O": [0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E],
    "Q": [0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D],
    "R": [0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11],
    "S": [0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E],
    "T": [0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04],
    "U": [0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E],
    "Y": [0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04],
}

WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)
STEEL = (170, 174, 180, 255)
DARK = (30, 30, 32, 255)


def socket_plate(size=48):
    canvas = Canvas(size, size)
    canvas.circle(size / 2, size / 2, size / 2 - 1, (120, 124, 130, 255))
    canvas.circle(size / 2, size / 2, size / 2 - 4, DARK)
    return canvas


def xlr(female):
    canvas = socket_plate()
    for angle in (210, 330, 90):
        x = 24 + 10 * math.cos(math.radians(angle))
        y = 24 - 10 * math.sin(math.radians(angle))
        if female:
            canvas.circle(x, y, 3.5, (10, 10, 10, 255))
            canvas.circle(x, y, 3.5, STEEL, inner=2.2)
        else:
            canvas.circle(x, y, 2.5, (220, 200, 120, 255))
    canvas.rect(22, 3, 26, 8, STEEL if female else (10, 10, 10, 255))
    return canvas


def phono(ring):
    canvas = Canvas(40, 40)
    canvas.circle(20, 20, 19, ring)
    canvas.circle(20, 20, 12, (200, 200, 205, 255))
    canvas.circle(20, 20, 5, (20, 20, 20, 255))
    return canvas


def rj45():
    canvas = Canvas(48, 40)
    canvas.rect(2, 4, 46, 38, (120, 124, 130, 255))
    canvas.rect(6, 8, 42, 34, DARK)
    canvas.rect(18, 30, 30, 34, (120, 124, 130, 255))
    for pin in range(8):
        canvas.rect(9 + pin * 4, 9, 11 + pin * 4, 16, (220, 190, 90, 255))
    return canvas


def usb(mark=None):
    canvas = Canvas(48, 32)
    canvas.rect(4, 6, 44, 26, STEEL)
    canvas.rect(7, 9, 41, 23, DARK)
    canvas.rect(10, 12, 38, 17, (235, 235, 235, 255))
    if mark == "play":
        for i in range(8):
            canvas.rect(40 + i // 2, 24 - 4 + i, 41 + i // 2, 25 - 4 + i, (40, 200, 60, 255))
        canvas.circle(42, 26, 5, (40, 200, 60, 255))
    elif mark == "rec":
        canvas.circle(42, 26, 5, (230, 30, 30, 255))
    return canvas


def logo(width, height, words, colour, vertical=False):
    canvas = Canvas(width, height)
    canvas.vertical_gradient(0, 0, width, height, (50, 52, 56, 255), (25, 26, 28, 255))
    canvas.rect(0, 0, width, 1, colour)
    canvas.rect(0, height - 1, width, height, colour)
    if vertical:
        y = (height - len(words) * 16) // 2
        for ch in words:
            canvas.text((width - 10) // 2, y, ch, colour, 2)
            y += 16
    else:
        canvas.text((width - text_width(words)) // 2, (height - 7) // 2, words, colour)
    return canvas


def led(on):
    canvas = Canvas(5, 5)
    canvas.rect(0, 0, 5, 5, (255, 60, 40, 255) if on else (60, 20, 16, 255))
    if on:
        canvas.rect(1, 1, 3, 2, (255, 200, 180, 255))
    return canvas


def fader_cap(width, height, body, line):
    canvas = Canvas(width, height)
    canvas.vertical_gradient(0, 0, width, height, tuple(min(255, c + 40) for c in body[:3]) + (255,), body)
    canvas.rect(0, 0, width, 1, (255, 255, 255, 90))
    canvas.rect(0, height // 2, width, height // 2 + 1, line)
    return canvas


def brushed(width, height, base, seed):
    canvas = Canvas(width, height)
    for y in range(height):
        # A deterministic streak per row: the rows repeat, so the file stays small.
        shade = int(12 * math.sin(y * 1.7 + seed) * math.sin(y * 0.13 + seed * 3))
        colour = tuple(max(0, min(255, base[k] + shade)) for k in range(3)) + (255,)
        canvas.rows[y] = bytearray(bytes(colour) * width)
    return canvas


def tiled(width, height, base, period, depth, specular=False):
    canvas = Canvas(width, height)
    tile = []
    for y in range(period):
        row = bytearray()
        for x in range(period):
            shade = int(depth * math.sin(2 * math.pi * x / period) * math.cos(2 * math.pi * y / period))
            if specular:
                shade = abs(shade) * 3
            row.extend(max(0, min(255, base[k] + shade)) for k in range(3))
            row.append(255)
        tile.append(row)
    for y in range(height):
        line = tile[y % period] * (width // period + 1)
        canvas.rows[y] = bytearray(line[: 4 * width])
    return canvas


def construction_lines(size):
    canvas = Canvas(size, size, (0, 0, 0, 0))
    for step in range(0, size, 26):
        canvas.rect(step, 0, step + 1, size, (200, 40, 40, 120))
        canvas.rect(0, step, size, step + 1, (200, 40, 40, 120))
    return canvas


def glass(width, height):
    canvas = Canvas(width, height)
    canvas.vertical_gradient(0, 0, width, height, (70, 74, 80, 255), (8, 8, 10, 255))
    canvas.rect(0, 0, width, height // 3, (255, 255, 255, 18))
    return canvas


def main():
    drawings = {
        "Sockets/XLR Female.png": xlr(True),
        "Sockets/XLR Male.png": xlr(False),
        "Sockets/Phono_white.png": phono((235, 235, 235, 255)),
        "Sockets/Phono_red.png": phono((210, 30, 30, 255)),
        "Sockets/Phono_black.png": phono((25, 25, 25, 255)),
        "Sockets/RJ45.png": rj45(),
        "Sockets/USB.png": usb(),
        "Sockets/USB_Play.png": usb("play"),
        "Sockets/USB_Rec.png": usb("rec"),
        "Logos/RTALogo_32x235.png": logo(32, 235, "RTA", (0, 174, 239, 255), vertical=True),
        "Logos/GEQConstQLogo.png": logo(120, 24, "CONST Q", (140, 197, 64, 255)),
        "Logos/GEQNonConstQLogo.png": logo(120, 24, "NON-CONST Q", (247, 173, 52, 255)),
        "Logos/GEQDigiQLogo.png": logo(120, 24, "DIGI Q", (0, 174, 239, 255)),
        "Logos/GEQHybridLogo.png": logo(120, 24, "HYBRID", (200, 80, 200, 255)),
        "RTALED_Off_5x5.png": led(False),
        "RTALED_On_5x5.png": led(True),
        "Logos/GateDuckerLogo.png": logo(120, 24, "GATE DUCKER", (255, 165, 0, 255)),
        "Faders/Fader_GEQ_Overview_9x4.png": fader_cap(9, 4, (200, 200, 205, 255), WHITE),
        "Faders/Fader_GEQ_FCS960_21x33.png": fader_cap(21, 33, (40, 40, 44, 255), WHITE),
        "Faders/Fader_GEQ_FCS960_7x12.png": fader_cap(7, 12, (40, 40, 44, 255), WHITE),
        "Faders/Fader_GEQ_dbx2231_21x40.png": fader_cap(21, 40, (20, 20, 20, 255), (240, 240, 240, 255)),
        "Faders/Fader_GEQ_dbx2231_14x27.png": fader_cap(14, 27, (20, 20, 20, 255), (240, 240, 240, 255)),
        "Faders/Fader_GEQ_dbx2231_9x16.png": fader_cap(9, 16, (20, 20, 20, 255), (240, 240, 240, 255)),
        "Faders/Fader_GEQ_DN360_21x40.png": fader_cap(21, 40, (150, 150, 155, 255), BLACK),
        "Faders/Fader_GEQ_DN360_14x27.png": fader_cap(14, 27, (150, 150, 155, 255), BLACK),
        "Faders/Fader_GEQ_DN360_9x16.png": fader_cap(9, 16, (150, 150, 155, 255), BLACK),
        "Faders/Fader_GEQ_MinorityReport_21x30.png": fader_cap(21, 30, (10, 60, 90, 255), (0, 220, 255, 255)),
        "Faders/Fader_GEQ_MinorityReport_14x20.png": fader_cap(14, 20, (10, 60, 90, 255), (0, 220, 255, 255)),
        "Faders/Fader_GEQ_MinorityReport_9x16.png": fader_cap(9, 16, (10, 60, 90, 255), (0, 220, 255, 255)),
        "Faders/Fader_GEQ_BadScience_21x40.png": fader_cap(21, 40, (120, 20, 20, 255), (255, 200, 0, 255)),
        "Faders/Fader_GEQ_BadScience_14x27.png": fader_cap(14, 27, (120, 20, 20, 255), (255, 200, 0, 255)),
        "Faders/Fader_GEQ_BadScience_9x16.png": fader_cap(9, 16, (120, 20, 20, 255), (255, 200, 0, 255)),
        "Textures/Brushed_Aluminium_800x410.png": brushed(800, 410, (170, 172, 176), 1),
        "Textures/Dark_Grey_Vinyl_800x600.png": tiled(800, 600, (48, 48, 50), 8, 6),
        "Textures/Dark_Grey_Vinyl_Specular_800x600.png": tiled(800, 600, (40, 40, 42), 8, 6, specular=True),
        "Textures/Green_Vinyl_800x400.png": tiled(800, 400, (40, 80, 44), 8, 6),
        "Textures/Black_Foam_30x260.png": tiled(30, 260, (18, 18, 18), 5, 8),
        "Textures/Red_Construction_Lines_Tilable_364x364.png": construction_lines(364),
        "Textures/Dark_Reflective_Glass_800x250.png": glass(800, 250),
        "Textures/Dark_Reflective_Glass_130x60.png": glass(130, 60),
        "Textures/Blue_Powder_Coat_760x235.png": tiled(760, 235, (40, 70, 130), 4, 5),
        "Textures/Blue_Brushed_Aluminium_800x410.png": brushed(800, 410, (70, 100, 150), 2),
    }
    for name, canvas in drawings.items():
        canvas.write(name)
    print("%d bitmaps in %s" % (len(drawings), os.path.normpath(OUT)), file=sys.stderr)


if __name__ == "__main__":
    main()
