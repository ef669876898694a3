#pragma once
// Colours as the program stores them, and fonts sized in pixels.
#include <QColor>
#include <QFont>
#include <QString>

#include "platform/Couleur.h"

// Negative values are system colours (-1 - index), taken from the palette.
QColor VersQColor(TColor c);
TColor DepuisQColor(const QColor& c);

// A point size as the desktop turns it into pixels: MulDiv(points, 96, 72).
int PointsVersPixels(int points);
// A font whose size is a pixel height, so pictures ignore the screen's DPI setting.
QFont Police(const QString& famille, int pixels, bool gras = false, bool italique = false);
