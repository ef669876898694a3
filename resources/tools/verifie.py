#!/usr/bin/env python3
"""Checks the pictures the program loads: XPM syntax, sizes, and the key
pixels whose colour the windows repaint in the button-face colour.

Run from anywhere: python3 resources/tools/verifie.py  (exit status 1 on a fault)
"""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xpm import lit_xpm  # noqa: E402

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
GLYPHES = ["Debut", "Stop", "Arriere", "Play", "Avant", "Boucle", "Fin", "Close", "Aide", "Copier", "Calc"]
# Each glyph, NoCurs of the smaller button too, is drawn again at twice the
# size for screens of device pixel ratio 2.
GLYPHES_2X = GLYPHES + ["NoCurs"]


def couleur(couleurs, lignes, x, y):
    return couleurs[lignes[y][x]]


def morceaux(lignes, cle):
    """The 4-connected pieces of colour `cle` as (size, top row): (touching the border, inside)."""
    h, w = len(lignes), len(lignes[0])
    vu = [[False] * w for _ in range(h)]
    bord, dedans = [], []
    for y0 in range(h):
        for x0 in range(w):
            if vu[y0][x0] or lignes[y0][x0] != cle:
                continue
            vu[y0][x0] = True
            pile, n, touche, haut = [(x0, y0)], 0, False, y0
            while pile:
                x, y = pile.pop()
                n += 1
                haut = min(haut, y)
                touche = touche or x in (0, w - 1) or y in (0, h - 1)
                for u, v in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if 0 <= u < w and 0 <= v < h and not vu[v][u] and lignes[v][u] == cle:
                        vu[v][u] = True
                        pile.append((u, v))
            (bord if touche else dedans).append((n, haut))
    return bord, dedans


def verifie_lignes(nom, nombre, juste, regle):
    """A text-line resource: Western code page, every line ended by CR LF,
    the list closed by "FIN" and nothing after it; each entry by its rule."""
    fautes = []
    with open(os.path.join(RES, "lignes", nom), "rb") as f:
        octets = f.read()
    try:
        texte = octets.decode("cp1252")
    except UnicodeDecodeError:
        return [nom + ": not in the Western code page"]
    lignes = texte.split("\r\n")
    if lignes[-2:] == ["FIN", ""]:
        lignes = lignes[:-2]
    else:
        fautes.append(nom + ": does not end with the line FIN and its CR LF")
        lignes = lignes[:-1] if lignes[-1] == "" else lignes
    if any("\r" in l or "\n" in l for l in lignes):
        fautes.append(nom + ": a line break that is not CR LF")
    if "FIN" in lignes:
        fautes.append(nom + ": FIN before the end")
    if len(lignes) != nombre:
        fautes.append("%s: %d entries, not %d" % (nom, len(lignes), nombre))
    for i, l in enumerate(lignes):
        if not juste(i, l):
            fautes.append("%s: entry %d has %d characters, not %s" % (nom, i, len(l), regle))
    return fautes


def verifie():
    fautes = []

    def exige(cond, message):
        if not cond:
            fautes.append(message)

    w, h, couleurs, lignes = lit_xpm(os.path.join(RES, "images", "FOND.xpm"))
    exige((w, h) == (190, 190), "FOND: size")
    exige(len(couleurs) == 2, "FOND: two colours")
    exige(couleur(couleurs, lignes, 1, 1).upper() == "#C0C0C0", "FOND: pixel (1, 1) must be the silver ground")
    w, h, couleurs, lignes = lit_xpm(os.path.join(RES, "images", "FOND@2x.xpm"))
    exige((w, h) == (380, 380), "FOND@2x: size")
    exige(len(couleurs) == 2, "FOND@2x: two colours")
    exige(couleur(couleurs, lignes, 2, 2).upper() == "#C0C0C0", "FOND@2x: pixel (2, 2) must be the silver ground")

    # The small pictures are drawn again at twice the size ("@2x", e = 2).
    for nom, e in ((n, e) for n in ("bgris", "brouge", "bbleu") for e in (1, 2)):
        nom += "@2x" if e == 2 else ""
        w, h, couleurs, lignes = lit_xpm(os.path.join(RES, "images", nom + ".xpm"))
        exige((w, h) == (13 * e, 9 * e), nom + ": size")
        cle = lignes[e][12 * e]
        exige(sum(ligne.count(cle) for ligne in lignes) < w * h, nom + ": empty")
        exige(list(couleurs.values()).count(couleurs[cle]) == 1, nom + ": key colour used twice")
        exige(all(ligne[12 * e:].count(cle) == w - 12 * e for ligne in lignes), nom + ": column 12 is not all key")

    for nom, e in (("C_MAIN", 1), ("C_MAIN@2x", 2)):
        w, h, couleurs, lignes = lit_xpm(os.path.join(RES, "images", nom + ".xpm"))
        exige((w, h) == (32 * e, 32 * e), nom + ": size")
        exige(couleur(couleurs, lignes, 0, 0) == "#000000", nom + ": the hot spot (0, 0) must be ink")
        exige("None" in couleurs.values(), nom + ": no transparency")

    # The logo's silver is repainted in the panel's colour wherever it is, so
    # it may only be the background: round the drawing and in the holes of the
    # title's letters, which fill the lower third. The about box's logo lies on
    # its teal screen the same way.
    for nom, taille, sol, quoi, trou in (("LogoG", (125, 113), "#C0C0C0", "silver", 60),
                                         ("LogoB", (120, 109), "#008080", "teal", 60),
                                         ("LogoG@2x", (250, 226), "#C0C0C0", "silver", 240),
                                         ("LogoB@2x", (240, 218), "#008080", "teal", 240)):
        w, h, couleurs, lignes = lit_xpm(os.path.join(RES, "images", nom + ".xpm"))
        exige((w, h) == taille, "%s: size" % nom)
        exige(all(len(c) == 1 for c in couleurs) and len(couleurs) <= 256,
              "%s: one character a pixel, 256 colours" % nom)
        fond = lignes[0][0]
        exige(couleurs[fond].upper() == sol, "%s: pixel (0, 0) must be the %s ground" % (nom, quoi))
        exige([v.upper() for v in couleurs.values()].count(sol) == 1, "%s: %s in two colours" % (nom, quoi))
        dedans = morceaux(lignes, fond)[1]
        exige(all(n <= trou and haut >= 2 * h // 3 for n, haut in dedans), "%s: %s inside the drawing" % (nom, quoi))

    # The bulbs: red is their ground alone, repainted in the tip box's yellow.
    for fichier, e in (("TipCache", 1), ("TipCache@2x", 2)):
        w, h, couleurs, lignes = lit_xpm(os.path.join(RES, "images", fichier + ".xpm"))
        exige((w, h) == (38 * e, 17 * e), fichier + ": size")
        exige(len(couleurs) <= 16, fichier + ": sixteen colours")
        fond = lignes[0][0]
        exige(couleurs[fond].upper() == "#FF0000", fichier + ": pixel (0, 0) must be the red ground")
        exige([v.upper() for v in couleurs.values()].count("#FF0000") == 1, fichier + ": red in two colours")
        L = 19 * e
        for x0, nom in ((0, "lit"), (L, "unlit")):
            encre = sum(L - ligne[x0:x0 + L].count(fond) for ligne in lignes)
            exige(encre > L * 17 * e // 4, "%s: the %s bulb is missing" % (fichier, nom))
        jaune = [k for k, v in couleurs.items() if v.upper() == "#FFFF00"]
        exige(jaune and any(ligne[:L].count(jaune[0]) for ligne in lignes), fichier + ": the lit bulb is not yellow")
        exige(not jaune or not any(ligne[L:].count(jaune[0]) for ligne in lignes),
              fichier + ": the unlit bulb is yellow")

    w, h, couleurs, lignes = lit_xpm(os.path.join(RES, "images", "PLUME.xpm"))
    exige((w, h) == (105, 95), "PLUME: size")
    exige(len(couleurs) <= 16, "PLUME: sixteen colours")
    exige(all(v[1:3] == v[3:5] == v[5:7] for v in couleurs.values()), "PLUME: greys only")
    w, h, couleurs, lignes = lit_xpm(os.path.join(RES, "images", "PLUME@2x.xpm"))
    exige((w, h) == (210, 190), "PLUME@2x: size")
    exige(len(couleurs) <= 16 and all(v[1:3] == v[3:5] == v[5:7] for v in couleurs.values()),
          "PLUME@2x: sixteen greys")

    fautes.extend(verifie_lignes("TIPS", 18, lambda i, l: 138 <= len(l) <= 246, "138 to 246 characters"))
    fautes.extend(verifie_lignes("ABOUT", 36, lambda i, l: len(l) <= 45, "at most 45 characters"))
    with open(os.path.join(RES, "lignes", "ABOUT"), "rb") as f:
        about = f.read().decode("cp1252").split("\r\n")
    exige(about[12].startswith(" Temps total d'utilisation : "), "ABOUT: the usage line is not entry 12")
    exige(about[34] == "CLS   ", "ABOUT: entry 34 is not CLS")

    for nom in GLYPHES:
        w, h, couleurs, lignes = lit_xpm(os.path.join(RES, "glyphes", nom + ".xpm"))
        exige((w, h) == (20, 20), nom + ": size")
        exige("None" in couleurs.values(), nom + ": no transparency")
    for nom in GLYPHES_2X:
        w, h, couleurs, lignes = lit_xpm(os.path.join(RES, "glyphes", nom + ".xpm"))
        w2, h2, couleurs2, lignes2 = lit_xpm(os.path.join(RES, "glyphes", nom + "@2x.xpm"))
        exige((w2, h2) == (2 * w, 2 * h), nom + "@2x: not twice the size")
        exige("None" in couleurs2.values(), nom + "@2x: no transparency")
        exige(set(couleurs2.values()) <= set(couleurs.values()), nom + "@2x: a colour the glyph has not")
        # The same drawing in the same place: nearly every pixel's colour is
        # in its block of four, only the slants moved by half a pixel.
        if (w2, h2) == (2 * w, 2 * h):
            bloc = lambda x, y: {couleurs2[lignes2[2 * y + j][2 * x + i]] for i in (0, 1) for j in (0, 1)}
            justes = sum(couleur(couleurs, lignes, x, y) in bloc(x, y) for y in range(h) for x in range(w))
            exige(justes >= 0.98 * w * h, nom + "@2x: not the same drawing")

    with open(os.path.join(RES, "images", "kinovex.png"), "rb") as f:
        png = f.read()
    exige(png[:8] == b"\x89PNG\r\n\x1a\n", "kinovex.png: signature")
    largeur, hauteur, bits, type_ = struct.unpack(">IIBB", png[16:26])
    exige((largeur, hauteur, bits, type_) == (48, 48, 8, 6), "kinovex.png: 48 x 48 RGBA")
    exige(zlib.crc32(png[12:29]) & 0xFFFFFFFF == struct.unpack(">I", png[29:33])[0], "kinovex.png: IHDR crc")
    return fautes


if __name__ == "__main__":
    fautes = verifie()
    for f in fautes:
        print(f)
    sys.exit(1 if fautes else 0)
