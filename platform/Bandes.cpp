#include "platform/Bandes.h"

#include <QRect>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// What a rectangle more costs the screen, in pixels copied: handing the
// display a rectangle costs about as much as a few thousand pixels more.
constexpr int64_t CoutRectangle = 4096;

using TSpans = std::vector<std::pair<int, int>>;  // inclusive, left to right, apart

int64_t Cout(const TSpans& spans, int64_t hauteur)
{
    int64_t cout = 0;
    for (const auto& [x0, x1] : spans)
        cout += CoutRectangle + int64_t(x1 - x0 + 1) * hauteur;
    return cout;
}

// Spans less than a few pixels apart, for that height, become one: the gap costs less than a rectangle.
void Joint(TSpans& spans, int64_t hauteur)
{
    size_t n = 0;
    for (size_t i = 0; i < spans.size(); ++i) {
        if (n > 0 && int64_t(spans[i].first - spans[n - 1].second - 1) * hauteur < CoutRectangle)
            spans[n - 1].second = std::max(spans[n - 1].second, spans[i].second);
        else
            spans[n++] = spans[i];
    }
    spans.resize(n);
}

// Spans sorted by their left column that overlap or touch become one.
void Fusionne(TSpans& spans)
{
    size_t n = 0;
    for (size_t i = 0; i < spans.size(); ++i) {
        if (n > 0 && spans[i].first <= spans[n - 1].second + 1)
            spans[n - 1].second = std::max(spans[n - 1].second, spans[i].second);
        else
            spans[n++] = spans[i];
    }
    spans.resize(n);
}

void Reunit(const TSpans& a, const TSpans& b, TSpans& vers, int64_t hauteur)
{
    vers.clear();
    std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(vers));
    // Overlapping or touching spans first, then the close ones.
    Fusionne(vers);
    Joint(vers, hauteur);
}

}  // namespace

QRegion RegionEnBandes(std::vector<TMorceauBande>& morceaux, QSize taille)
{
    if (!std::is_sorted(morceaux.begin(), morceaux.end()))
        std::sort(morceaux.begin(), morceaux.end());
    std::vector<QRect> rects;
    // The band being built (rows haut .. bas), and the next band of rows.
    TSpans bande, suivante, reunie;
    int haut = 0, bas = -1;
    auto ferme = [&] {
        for (const auto& [x0, x1] : bande)
            rects.emplace_back(QPoint(x0, haut), QPoint(x1, bas));
        bande.clear();
    };
    for (size_t i = 0; i < morceaux.size();) {
        const int b = morceaux[i].bande;
        suivante.clear();
        for (; i < morceaux.size() && morceaux[i].bande == b; ++i)
            suivante.emplace_back(morceaux[i].x0, morceaux[i].x1);
        Fusionne(suivante);
        const int h0 = b * HauteurBande, h1 = std::min(h0 + HauteurBande, taille.height()) - 1;
        if (h1 < h0)
            continue;
        Joint(suivante, h1 - h0 + 1);
        // Joined to the band above when one rectangle set costs less than two.
        if (!bande.empty() && h0 == bas + 1) {
            Reunit(bande, suivante, reunie, h1 - haut + 1);
            if (Cout(reunie, h1 - haut + 1) <= Cout(bande, bas - haut + 1) + Cout(suivante, h1 - h0 + 1)) {
                bande.swap(reunie);
                bas = h1;
                continue;
            }
        }
        ferme();
        bande.swap(suivante);
        haut = h0, bas = h1;
    }
    ferme();
    QRegion zone;
    zone.setRects(rects.data(), int(rects.size()));
    return zone;
}
