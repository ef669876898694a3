// The canvas's polygons: the inside by the alternate rule, the outline through every corner.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Traceur.h"

namespace {
// a div b rounded up, b > 0.
int64_t DivHaut(int64_t a, int64_t b)
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}
}  // namespace

void TTraceur::Polygone(const QPolygon& points, const TOutilsTrace& o)
{
    if (!Actif() || points.size() < 2)
        return;
    std::vector<QPoint> p;
    p.reserve(size_t(points.size()));
    for (const QPoint& q : points)
        p.emplace_back(Borne(q.x()), Borne(q.y()));
    const size_t n = p.size();

    if (o.StyleBrosse != TBrushStyle::Clear) {
        // The inside at the device's resolution: its edges run between the
        // corners' device points.
        const int e = ratio_;
        int haut = p[0].y() * e, bas = p[0].y() * e;
        for (const QPoint& q : p)
            haut = std::min(haut, q.y() * e), bas = std::max(bas, q.y() * e);
        // A pixel is a point of the grid that the outline runs through; it is
        // inside when it lies between a left edge (included) and a right edge
        // (excluded), the top row of an edge counting and its bottom row not,
        // as a box keeps its left column and top row and leaves out the others.
        std::vector<int64_t> bords;
        for (int y = std::max(haut, 0), fin = std::min(bas - 1, hauteur_ * e - 1); y <= fin; ++y) {
            bords.clear();
            for (size_t i = 0; i < n; ++i) {
                QPoint a = p[i] * e, b = p[(i + 1) % n] * e;
                if (a.y() > b.y())
                    std::swap(a, b);
                if (!(a.y() <= y && y < b.y()))
                    continue;
                // The first column at or right of where the edge crosses row y.
                const int64_t dy = int64_t(b.y()) - a.y();
                const int64_t dx = int64_t(b.x()) - a.x();
                bords.push_back(DivHaut(int64_t(a.x()) * dy + (int64_t(y) - a.y()) * dx, dy));
            }
            std::sort(bords.begin(), bords.end());
            for (size_t k = 0; k + 1 < bords.size(); k += 2) {
                const int64_t x0 = std::max<int64_t>(bords[k], -1);
                const int64_t x1 = std::min<int64_t>(bords[k + 1] - 1, int64_t(largeur_) * e);
                if (x0 <= x1)
                    RemplitBrosseDevice(int(x0), int(x1), y, o);
            }
        }
    }

    pointEteint_ = false;
    for (size_t i = 0; i < n; ++i) {
        const QPoint& a = p[i];
        const QPoint& b = p[(i + 1) % n];
        Trait(a.x(), a.y(), b.x(), b.y(), o);
    }
    pointEteint_ = false;
}

