// The grid of the canvas: logical pixels as blocks of device pixels, the brush's rows, and boxes.
#include "platform/Traceur.h"

#include <algorithm>

// Clips in logical pixels before it scales, so that a coordinate far outside the canvas is not
// multiplied by the ratio. At ratio 1 the two grids are the same and RemplitDevice's own clipping
// is enough.
void TTraceur::Remplit(int x0, int y0, int x1, int y1, QRgb couleur)
{
    if (ratio_ == 1) {
        RemplitDevice(x0, y0, x1, y1, couleur);
        return;
    }
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, largeur_ - 1);
    y1 = std::min(y1, hauteur_ - 1);
    if (x0 > x1 || y0 > y1)
        return;
    // The last device pixel of the last block: at ratio 2, logical columns 3 .. 4 become device
    // columns 6 .. 9.
    RemplitDevice(x0 * ratio_, y0 * ratio_, (x1 + 1) * ratio_ - 1, (y1 + 1) * ratio_ - 1, couleur);
}

void TTraceur::RemplitBrosse(int x0, int x1, int y, const TOutilsTrace& o)
{
    if (ratio_ == 1) {
        RemplitBrosseDevice(x0, x1, y, o);
        return;
    }
    if (o.StyleBrosse == TBrushStyle::Clear || y < 0 || y >= hauteur_)
        return;
    // A span wholly off the canvas ends up with its right end before its left, and RemplitDevice
    // drops it.
    x0 = std::max(x0, 0);
    x1 = std::min(x1, largeur_ - 1);
    for (int j = 0; j < ratio_; ++j)
        RemplitBrosseDevice(x0 * ratio_, (x1 + 1) * ratio_ - 1, y * ratio_ + j, o);
}

void TTraceur::RemplitBrosseDevice(int x0, int x1, int y, const TOutilsTrace& o)
{
    switch (o.StyleBrosse) {
    case TBrushStyle::Clear:
        return;
    case TBrushStyle::Solid:
        RemplitDevice(x0, y, x1, y, o.Brosse);
        return;
    case TBrushStyle::FDiagonal: {
        // '\' lines every 8 logical pixels, one logical pixel wide, anchored at
        // the device's origin so that neighbouring shapes share one pattern;
        // the gaps keep what lies below.
        if (y < 0 || y >= hauteur_ * ratio_)
            return;
        // Clipping the left end cannot shift the hatching, since its phase comes from x - y and
        // not from where the span starts.
        x0 = std::max(x0, 0);
        x1 = std::min(x1, largeur_ * ratio_ - 1);
        const QRgb couleur = o.Brosse;
        if (ratio_ == 1) {
            // The mask gives the distance to the next column with x - y a multiple of 8, even for
            // a negative difference: x0 = 5, y = 2 gives 5, so x starts at 10.
            for (int x = x0 + ((y - x0) & 7); x <= x1; x += 8)
                RemplitDevice(x, y, x, y, couleur);
            return;
        }
        const int periode = 8 * ratio_;
        // Place of x0 within the period, the second remainder making it non-negative. At ratio 2,
        // x0 = 3 and y = 2 give 1: the stroke began at column 2 and is trimmed to column 3.
        const int decalage = ((x0 - y) % periode + periode) % periode;
        for (int x = decalage < ratio_ ? x0 - decalage : x0 + periode - decalage; x <= x1; x += periode)
            RemplitDevice(std::max(x, x0), y, std::min(x + ratio_ - 1, x1), y, couleur);
        return;
    }
    }
}

// The right and bottom sides are excluded, and the brush stays off the one-pixel border, so a
// dotted pen's gaps show what lay under the box, not the brush.
void TTraceur::Rectangle(int l, int t, int r, int b, const TOutilsTrace& o)
{
    if (!Actif())
        return;
    NormaliseBoite(l, t, r, b);
    if (r - l <= 0 || b - t <= 0)
        return;
    for (int y = std::max(t + 1, 0), fin = std::min(b - 2, hauteur_ - 1); y <= fin; ++y)
        RemplitBrosse(l + 1, r - 2, y, o);

    // One circuit from corner to corner: Trait leaves its end out, so no corner is drawn twice and
    // the dots run on around it. A box one pixel wide or high takes a single line, as the circuit
    // would go back over itself.
    if (o.Pointille) {
        pointEteint_ = false;
        if (r - l == 1) {
            Trait(l, t, l, b, o);
        } else if (b - t == 1) {
            Trait(l, t, r, t, o);
        } else {
            Trait(l, t, r - 1, t, o);
            Trait(r - 1, t, r - 1, b - 1, o);
            Trait(r - 1, b - 1, l, b - 1, o);
            Trait(l, b - 1, l, t, o);
        }
        pointEteint_ = false;
        return;
    }
    const QRgb plume = o.Plume;
    Remplit(l, t, r - 1, t, plume);
    Remplit(l, b - 1, r - 1, b - 1, plume);
    Remplit(l, t + 1, l, b - 2, plume);
    Remplit(r - 1, t + 1, r - 1, b - 2, plume);
}

void TTraceur::Remplissage(const QRect& r, const TOutilsTrace& o)
{
    if (!Actif() || r.isEmpty())
        return;
    // QRect's right and bottom are inclusive, hence no minus one here. Only the rows are clipped
    // in this loop; the columns are clipped further down.
    for (int y = std::max(r.top(), 0), fin = std::min(r.bottom(), hauteur_ - 1); y <= fin; ++y)
        RemplitBrosse(r.left(), r.right(), y, o);
}
