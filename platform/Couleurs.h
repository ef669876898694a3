#pragma once
// Colours as the program stores them, and fonts sized in pixels.
#include <QColor>
#include <QFont>
#include <QString>

#include "platform/Couleur.h"

// Negative values are system colours (-1 - index), taken from the palette.
QColor VersQColor(TColor c);
TColor DepuisQColor(const QColor& c);
// The same as an opaque pixel; a plain colour (0x00BBGGRR) turned round
// without a QColor, as shapes take it run by run.
inline QRgb VersRgb(TColor c)
{
    if (c >= 0) {
        const auto u = uint32_t(c);
        return 0xFF000000u | ((u & 0xFFu) << 16) | (u & 0xFF00u) | ((u >> 16) & 0xFFu);
    }
    return VersQColor(c).rgb() | 0xFF000000u;
}

// A point size as the desktop turns it into pixels: MulDiv(points, 96, 72).
int PointsVersPixels(int points);
// A font whose size is a pixel height, so pictures ignore the screen's DPI setting.
QFont Police(const QString& famille, int pixels, bool gras = false, bool italique = false);
