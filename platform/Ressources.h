#pragma once
// Pictures, cursors and text-line files compiled into the program.
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <string>
#include <vector>

// A picture by its resource name ("FOND", "bbleu", "glyphes/Play"), an XPM, in the
// screen's 32-bit format; transparent pixels keep their alpha. Null when missing.
QImage ChargeBitmap(const QString& nom);
// The lines of a text-line resource ("TIPS", "ABOUT"), decoded.
std::vector<std::string> ChargeLignes(const QString& nom);
QIcon IconeProgramme();
// A toolbar glyph by its name ("Play"), decoded once for the whole run; null when missing.
QPixmap Glyphe(const QString& nom);
