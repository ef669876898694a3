#pragma once
// Pictures, cursors and text-line files compiled into the program.
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

// A picture of a format built into Qt ("XPM", "PNG"), read by that format alone; null when missing.
QImage Decode(const QString& chemin, const char* format);
// A picture by its resource name ("FOND", "bbleu", "glyphes/Play"), an XPM, in the
// screen's 32-bit format; transparent pixels keep their alpha. Null when missing.
// At a ratio of 2 or more, its drawing at twice the size ("<nom>@2x", of
// device pixel ratio 2) when there is one.
QImage ChargeBitmap(const QString& nom, int ratio = 1);
// The lines of a text-line resource ("TIPS", "ABOUT"), decoded.
std::vector<std::string> ChargeLignes(const QString& nom);
QIcon IconeProgramme();
// A toolbar glyph by its name ("Play"), decoded once for the whole run, with its
// drawing at twice the size where there is one; a null icon when missing.
struct TGlyphe {
    QIcon Icone;
    QSize Taille;  // in logical pixels
};
const TGlyphe& Glyphe(const QString& nom);
