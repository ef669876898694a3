#pragma once
// The screen takes a changed area as a few rectangles: a rectangle more costs
// more than copying a few pixels more, on our side as on the display's.
#include <QRegion>
#include <QSize>
#include <vector>

inline constexpr int HauteurBande = 8;  // the screen's region is made of bands of rows

// A part of band `bande` (rows bande × HauteurBande onwards) that changed,
// from column x0 to x1 inclusive.
struct TMorceauBande {
    int bande, x0, x1;
    bool operator<(const TMorceauBande& m) const { return bande != m.bande ? bande < m.bande : x0 < m.x0; }
};

// The pieces widened to whole bands (cut to `taille`), joined within a band
// where they lie less than a few pixels apart, and a band joined to the one
// above it when the rectangles of both together cost the screen less than
// those of each. The pieces come back sorted.
QRegion RegionEnBandes(std::vector<TMorceauBande>& morceaux, QSize taille);
