#!/usr/bin/env python3
"""Draws the program icon, images/kinovex.png: 48 x 48 RGBA.

A chronophotograph of a throw: the ball's successive positions, taken at
equal times, along a parabola over a graduated ground line, in a rounded
square of evening sky. Each pixel is the average of 4 x 4 samples, so the
edges are smooth; the PNG is written with zlib and struct only.

Run from anywhere: python3 resources/tools/icone.py
"""

import math
import os
import struct
import zlib

ICI = os.path.dirname(os.path.abspath(__file__))
SORTIE = os.path.join(ICI, "..", "images", "kinovex.png")
T = 48
SOUS = 4

# The rounded square.
BORD0, BORD1, RAYON = 1.5, 46.5, 9.0
CIEL_HAUT = (70, 130, 200)
CIEL_BAS = (28, 62, 130)
CONTOUR = (14, 32, 72)
SOL_Y = 36.5
SOL = (60, 118, 52)
SOL_BAS = (36, 80, 34)
LIGNE_SOL = (236, 240, 230)

# The throw: equal time steps, so equal steps across.
NB = 7
X0, X1, Y_SOL, FLECHE = 8.5, 39.5, SOL_Y - 3.2, 22.0
R_BALLE = 2.9
BALLE = (255, 196, 40)
BALLE_OMBRE = (200, 110, 10)


def dans_carre(x, y, marge=0.0):
    a, b, r = BORD0 + marge, BORD1 - marge, RAYON - marge
    cx = min(max(x, a + r), b - r)
    cy = min(max(y, a + r), b - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def melange(c0, c1, t):
    return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(3))


def positions():
    for i in range(NB):
        t = i / (NB - 1)
        yield X0 + (X1 - X0) * t, Y_SOL - FLECHE * 4 * t * (1 - t), i


def echantillon(x, y):
    """Colour (r, g, b, a) at a point, layers painted back to front."""
    if not dans_carre(x, y):
        return (0.0, 0.0, 0.0, 0.0)
    if not dans_carre(x, y, 1.1):
        return CONTOUR + (1.0,)
    # Sky, then ground.
    if y < SOL_Y:
        c = melange(CIEL_HAUT, CIEL_BAS, (y - BORD0) / (SOL_Y - BORD0))
    else:
        c = melange(SOL, SOL_BAS, (y - SOL_Y) / (BORD1 - SOL_Y))
    # The ground line with ruler ticks.
    if SOL_Y - 0.6 <= y <= SOL_Y + 0.6:
        c = LIGNE_SOL
    elif SOL_Y < y <= SOL_Y + 3.0:
        for k in range(9):
            xt = 6.0 + 4.5 * k
            haut = 3.0 if k % 2 == 0 else 1.8
            if abs(x - xt) <= 0.45 and y <= SOL_Y + haut:
                c = LIGNE_SOL
    # The dotted path between the images.
    pas = 0
    while pas <= 60:
        t = pas / 60
        px, py = X0 + (X1 - X0) * t, Y_SOL - FLECHE * 4 * t * (1 - t)
        if (x - px) ** 2 + (y - py) ** 2 <= 0.28 and pas % 3 == 0:
            c = melange(c, (255, 255, 255), 0.55)
        pas += 1
    # The ball's images, older ones paler; the last one solid and lit.
    for bx, by, i in positions():
        d2 = (x - bx) ** 2 + (y - by) ** 2
        if d2 <= R_BALLE ** 2:
            dernier = i == NB - 1
            force = 1.0 if dernier else 0.5 + 0.4 * i / (NB - 1)
            lx, ly = bx - 1.0, by - 1.1
            lumiere = max(0.0, 1.0 - math.sqrt((x - lx) ** 2 + (y - ly) ** 2) / (R_BALLE * 1.5))
            teinte = melange(BALLE_OMBRE, BALLE, 0.35 + 0.65 * lumiere)
            if math.sqrt(d2) > R_BALLE - 0.7:
                teinte = melange(teinte, (90, 40, 0), 0.6)
            if lumiere > 0.8:
                teinte = melange(teinte, (255, 255, 255), (lumiere - 0.8) * 4)
            if not dernier:
                teinte = melange(teinte, (255, 250, 225), 0.3)
            c = melange(c, teinte, force)
    return c + (1.0,)


def rend():
    lignes = []
    for py in range(T):
        rangee = bytearray([0])  # filter type 0
        for px in range(T):
            r = g = b = a = 0.0
            for j in range(SOUS):
                for i in range(SOUS):
                    cr, cg, cb, ca = echantillon(px + (i + 0.5) / SOUS, py + (j + 0.5) / SOUS)
                    r += cr * ca
                    g += cg * ca
                    b += cb * ca
                    a += ca
            n = SOUS * SOUS
            if a > 0:
                rangee += bytes((round(r / a), round(g / a), round(b / a), round(255 * a / n)))
            else:
                rangee += bytes((0, 0, 0, 0))
        lignes.append(bytes(rangee))
    return b"".join(lignes)


def bloc(type_, donnees):
    return (struct.pack(">I", len(donnees)) + type_ + donnees
            + struct.pack(">I", zlib.crc32(type_ + donnees) & 0xFFFFFFFF))


def main():
    entete = struct.pack(">IIBBBBB", T, T, 8, 6, 0, 0, 0)  # 8-bit RGBA
    png = (b"\x89PNG\r\n\x1a\n" + bloc(b"IHDR", entete)
           + bloc(b"IDAT", zlib.compress(rend(), 9)) + bloc(b"IEND", b""))
    with open(SORTIE, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main()
