#pragma once
// The pictures the canvas draws on.
#include <QImage>
#include <QSize>

#include "platform/Couleur.h"

class QWidget;

// A bitmap is an image in the screen's 32-bit format, `ratio` device pixels to
// a logical one; its size is given in logical pixels. A new one's pixels
// start on a page boundary and stay there while it alone holds them.
using TBitmap = QImage;
TBitmap NouveauBitmap(int largeur, int hauteur, int ratio = 1);
// The whole ratio a window's bitmaps take on its screen: the device pixel
// ratio, rounded up (Qt scales a 1.5 screen's pictures down from 2).
int RatioBitmap(const QWidget* fenetre);
// Its size in logical pixels.
inline QSize TailleLogique(const TBitmap& bitmap) { return bitmap.deviceIndependentSize().toSize(); }
// Whether its pixels are one 32-bit word each, which we can write ourselves.
bool PixelsDirects(const QImage& image);

// Every pixel of the colour of the top-left one takes `couleur`, so that a
// picture's background blends with the panel it lies on.
void RemplaceFond(TBitmap& bitmap, TColor couleur);
// The same with the reference pixel at the logical point (x, y).
void RemplaceCouleurDe(TBitmap& bitmap, int x, int y, TColor couleur);
