#!/usr/bin/env python3
"""Draws the program icon, in the sizes the desktops' icon themes ask for:

- images/kinovex.png, 48 x 48 RGBA, the one compiled into the program;
- icones/<n>x<n>/kinovex.png for 16, 22, 24, 32, 64, 128 and 256;
- icones/scalable/kinovex.svg, the same drawing as shapes and gradients.

A chronophotograph of a throw: the ball's successive positions, taken at
equal times, along a parabola over a graduated ground line, in a rounded
square of evening sky. The drawing is laid out on a 48-unit grid and
sampled at each size; each pixel is the average of 4 x 4 samples, so the
edges are smooth; the PNGs are written with zlib and struct only.

Run from anywhere: python3 resources/tools/icone.py
"""

import math
from dataclasses import dataclass
import os
import struct
import zlib

ICI = os.path.dirname(os.path.abspath(__file__))
RES = os.path.join(ICI, "..")
T = 48  # the grid the drawing is laid out on
TAILLES = (16, 22, 24, 32, 48, 64, 128, 256)
SOUS = 4

# The rounded square of sky over the ground, and its contour.
CIEL_HAUT = (70, 130, 200)
CIEL_BAS = (28, 62, 130)
CONTOUR = (14, 32, 72)
SOL = (60, 118, 52)
SOL_BAS = (36, 80, 34)
LIGNE_SOL = (236, 240, 230)

# The throw: equal time steps, so equal steps across.
X0, X1, FLECHE = 8.5, 39.5, 22.0
R2_POINT = 0.28  # a dot of the path, radius squared
BALLE = (255, 196, 40)
BALLE_OMBRE = (200, 110, 10)


@dataclass(frozen=True)
class Mesures:
    """The drawing's measures on the 48-unit grid."""
    bord0: float = 1.5
    bord1: float = 46.5
    rayon: float = 9.0
    contour: float = 1.1
    sol_y: float = 36.5
    demi_ligne: float = 0.6  # half the ground line's thickness
    nb: int = 7  # images of the ball
    r_balle: float = 2.9
    leve: float = 3.2  # the ball's centre above the ground line, on the ground
    trajet: bool = True  # the dotted path
    petites: bool = True  # the minor ticks
    largeur_graduation: float = 0.9
    haut_graduation: float = 3.0


def mesures(n):
    """Below 32 pixels the details would blur: a pixel-wide contour and ground line
    on whole pixels, fewer and larger balls, the major ticks only, no dotted path."""
    if n >= 32:
        return Mesures()
    k = T / n  # units a pixel
    marge = 0.0 if n <= 16 else k
    r_balle = max(2.9, 1.25 * k)
    return Mesures(bord0=marge, bord1=T - marge, contour=k, sol_y=k * (math.floor(36.5 / k) + 0.5),
                   demi_ligne=k / 2, nb=5, r_balle=r_balle, leve=r_balle + 0.3,
                   trajet=False, petites=False, largeur_graduation=k, haut_graduation=2 * k)


def dans_carre(m, x, y, marge=0.0):
    a, b, r = m.bord0 + marge, m.bord1 - marge, m.rayon - marge
    cx = min(max(x, a + r), b - r)
    cy = min(max(y, a + r), b - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def melange(c0, c1, t):
    return tuple(c0[i] + (c1[i] - c0[i]) * t for i in range(3))


def positions(m):
    for i in range(m.nb):
        t = i / (m.nb - 1)
        yield X0 + (X1 - X0) * t, m.sol_y - m.leve - FLECHE * 4 * t * (1 - t), i


def points_trajet(m):
    if m.trajet:
        for pas in range(0, 61, 3):
            t = pas / 60
            yield X0 + (X1 - X0) * t, m.sol_y - m.leve - FLECHE * 4 * t * (1 - t)


def graduations(m):
    for k in range(9):
        if k % 2 == 0:
            yield 6.0 + 4.5 * k, m.haut_graduation
        elif m.petites:
            yield 6.0 + 4.5 * k, 1.8


def echantillon(m, x, y):
    """Colour (r, g, b, a) at a point, layers painted back to front."""
    if not dans_carre(m, x, y):
        return (0.0, 0.0, 0.0, 0.0)
    if not dans_carre(m, x, y, m.contour):
        return CONTOUR + (1.0,)
    # Sky, then ground.
    if y < m.sol_y:
        c = melange(CIEL_HAUT, CIEL_BAS, (y - m.bord0) / (m.sol_y - m.bord0))
    else:
        c = melange(SOL, SOL_BAS, (y - m.sol_y) / (m.bord1 - m.sol_y))
    # The ground line with ruler ticks.
    if m.sol_y - m.demi_ligne <= y <= m.sol_y + m.demi_ligne:
        c = LIGNE_SOL
    elif m.sol_y < y <= m.sol_y + m.haut_graduation:
        for xt, haut in graduations(m):
            if abs(x - xt) <= m.largeur_graduation / 2 and y <= m.sol_y + haut:
                c = LIGNE_SOL
    # The dotted path between the images.
    for px, py in points_trajet(m):
        if (x - px) ** 2 + (y - py) ** 2 <= R2_POINT:
            c = melange(c, (255, 255, 255), 0.55)
    # The ball's images, older ones paler; the last one solid and lit.
    r_balle = m.r_balle
    for bx, by, i in positions(m):
        d2 = (x - bx) ** 2 + (y - by) ** 2
        if d2 <= r_balle ** 2:
            dernier = i == m.nb - 1
            force = 1.0 if dernier else 0.5 + 0.4 * i / (m.nb - 1)
            lx, ly = bx - 1.0, by - 1.1
            lumiere = max(0.0, 1.0 - math.sqrt((x - lx) ** 2 + (y - ly) ** 2) / (r_balle * 1.5))
            teinte = melange(BALLE_OMBRE, BALLE, 0.35 + 0.65 * lumiere)
            if math.sqrt(d2) > r_balle - 0.7:
                teinte = melange(teinte, (90, 40, 0), 0.6)
            if lumiere > 0.8:
                teinte = melange(teinte, (255, 255, 255), (lumiere - 0.8) * 4)
            if not dernier:
                teinte = melange(teinte, (255, 250, 225), 0.3)
            c = melange(c, teinte, force)
    return c + (1.0,)


def rend(n):
    """The n x n picture as PNG scan lines, each sample taken on the 48-unit grid."""
    k = T / n
    m = mesures(n)
    lignes = []
    for py in range(n):
        rangee = bytearray([0])  # filter type 0
        for px in range(n):
            r = g = b = a = 0.0
            for j in range(SOUS):
                for i in range(SOUS):
                    cr, cg, cb, ca = echantillon(m, (px + (i + 0.5) / SOUS) * k, (py + (j + 0.5) / SOUS) * k)
                    r += cr * ca
                    g += cg * ca
                    b += cb * ca
                    a += ca
            n_ = SOUS * SOUS
            if a > 0:
                rangee += bytes((round(r / a), round(g / a), round(b / a), round(255 * a / n_)))
            else:
                rangee += bytes((0, 0, 0, 0))
        lignes.append(bytes(rangee))
    return b"".join(lignes)


def bloc(type_, donnees):
    return (struct.pack(">I", len(donnees)) + type_ + donnees
            + struct.pack(">I", zlib.crc32(type_ + donnees) & 0xFFFFFFFF))


def png(n):
    entete = struct.pack(">IIBBBBB", n, n, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + bloc(b"IHDR", entete)
            + bloc(b"IDAT", zlib.compress(rend(n), 9)) + bloc(b"IEND", b""))


def hexa(c):
    return "#%02x%02x%02x" % tuple(round(v) for v in c)


def carre(m, marge):
    a, r = m.bord0 + marge, m.rayon - marge
    cote = m.bord1 - m.bord0 - 2 * marge
    return f'x="{a:g}" y="{a:g}" width="{cote:g}" height="{cote:g}" rx="{r:g}"'


def svg():
    """The same layers as echantillon, back to front, as SVG shapes."""
    m = Mesures()
    # The lit side of a ball: the tint runs linearly with the distance to the
    # light, whitened near it; the stops follow that curve.
    arrets = []
    for lumiere in (1.0, 0.95, 0.9, 0.85, 0.8, 0.0):
        teinte = melange(BALLE_OMBRE, BALLE, 0.35 + 0.65 * lumiere)
        if lumiere > 0.8:
            teinte = melange(teinte, (255, 255, 255), (lumiere - 0.8) * 4)
        arrets.append(f'<stop offset="{1 - lumiere:g}" stop-color="{hexa(teinte)}"/>')
    d = ['<?xml version="1.0" encoding="UTF-8"?>',
         f'<svg xmlns="http://www.w3.org/2000/svg" width="{T}" height="{T}" viewBox="0 0 {T} {T}">',
         "<title>Kinovex</title>",
         "<defs>",
         f'<linearGradient id="ciel" gradientUnits="userSpaceOnUse" x1="0" y1="{m.bord0:g}" x2="0" y2="{m.sol_y:g}">'
         f'<stop offset="0" stop-color="{hexa(CIEL_HAUT)}"/><stop offset="1" stop-color="{hexa(CIEL_BAS)}"/>'
         "</linearGradient>",
         f'<linearGradient id="sol" gradientUnits="userSpaceOnUse" x1="0" y1="{m.sol_y:g}" x2="0" y2="{m.bord1:g}">'
         f'<stop offset="0" stop-color="{hexa(SOL)}"/><stop offset="1" stop-color="{hexa(SOL_BAS)}"/>'
         "</linearGradient>"]
    for bx, by, i in positions(m):
        d.append(f'<radialGradient id="balle{i}" gradientUnits="userSpaceOnUse" cx="{bx - 1.0:g}" '
                 f'cy="{by - 1.1:g}" r="{m.r_balle * 1.5:g}">{"".join(arrets)}</radialGradient>')
    d.append("</defs>")
    d.append(f'<rect {carre(m, 0)} fill="{hexa(CONTOUR)}"/>')
    # No clipping (SVG Tiny renderers ignore it): every shape lies inside the
    # contour, the ground being the bottom of the inner square, below its straight sides.
    a, b, r = m.bord0 + m.contour, m.bord1 - m.contour, m.rayon - m.contour
    d.append(f'<rect {carre(m, m.contour)} fill="url(#ciel)"/>')
    d.append(f'<path d="M{a:g},{m.sol_y:g} H{b:g} V{b - r:g} A{r:g},{r:g} 0 0 1 {b - r:g},{b:g} '
             f'H{a + r:g} A{r:g},{r:g} 0 0 1 {a:g},{b - r:g} Z" fill="url(#sol)"/>')
    d.append(f'<rect x="{a:g}" y="{m.sol_y - m.demi_ligne:g}" width="{b - a:g}" height="{2 * m.demi_ligne:g}" '
             f'fill="{hexa(LIGNE_SOL)}"/>')
    for xt, haut in graduations(m):
        d.append(f'<rect x="{xt - m.largeur_graduation / 2:g}" y="{m.sol_y:g}" width="{m.largeur_graduation:g}" '
                 f'height="{haut:g}" fill="{hexa(LIGNE_SOL)}"/>')
    r_point = math.sqrt(R2_POINT)
    for px, py in points_trajet(m):
        d.append(f'<circle cx="{px:.3f}" cy="{py:.3f}" r="{r_point:.3f}" fill="#ffffff" fill-opacity="0.55"/>')
    for bx, by, i in positions(m):
        dernier = i == m.nb - 1
        force = 1.0 if dernier else 0.5 + 0.4 * i / (m.nb - 1)
        d.append(f'<g opacity="{force:.3f}">' if not dernier else "<g>")
        d.append(f'<circle cx="{bx:.3f}" cy="{by:.3f}" r="{m.r_balle:g}" fill="url(#balle{i})"/>')
        d.append(f'<circle cx="{bx:.3f}" cy="{by:.3f}" r="{m.r_balle - 0.35:g}" fill="none" '
                 'stroke="#5a2800" stroke-opacity="0.6" stroke-width="0.7"/>')
        if not dernier:
            d.append(f'<circle cx="{bx:.3f}" cy="{by:.3f}" r="{m.r_balle:g}" fill="#fffae1" fill-opacity="0.3"/>')
        d.append("</g>")
    d.append("</svg>")
    return "\n".join(d) + "\n"


def ecrit(chemin, contenu):
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    with open(chemin, "wb") as f:
        f.write(contenu)


def main():
    for n in TAILLES:
        if n == T:
            ecrit(os.path.join(RES, "images", "kinovex.png"), png(n))
        else:
            ecrit(os.path.join(RES, "icones", f"{n}x{n}", "kinovex.png"), png(n))
    ecrit(os.path.join(RES, "icones", "scalable", "kinovex.svg"), svg().encode())


if __name__ == "__main__":
    main()
